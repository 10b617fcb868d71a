// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/scene_object.h"

#include "scene/active_screen.h"
#include "scene/record_line.h"

bool SceneObject::CallProc(int event)
{
    if (!proc) return false;
    proc(this, event, strParam.c_str());
    return true;
}

bool SceneObject::ReadCommonLine(std::string_view line)
{
    std::string_view value;
    if (TakeKey(line, "strName: ", value)) {
        SetName(value);
        return true;
    }
    if (TakeKey(line, "strProc: ", value)) {
        SetProc(value);
        return true;
    }
    if (TakeKey(line, "strParam: ", value)) {
        SetParam(value);
        return true;
    }
    if (TakeKey(line, "bForceUpdate: ", value)) {
        ScanInt(value, bForceUpdate);
        return true;
    }
    return false;
}

void SceneObject::SetName(std::string_view name)
{
    strName = BoundedCopy(name, MaxNameLength);
}

void SceneObject::SetProc(std::string_view procName)
{
    strProc = BoundedCopy(procName, MaxProcLength);
    // The latest "strProc: " line decides: a name the owner does not know leaves the object
    // without a handler.
    proc = owner ? owner->FindProc(strProc) : nullptr;
}

void SceneObject::SetParam(std::string_view param)
{
    strParam = BoundedCopy(param, MaxParamLength);
}
