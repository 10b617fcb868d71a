// SPDX-FileCopyrightText: 2026 The Zandoriel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ActiveScreen;
class SceneObject;

// What a handler is told happened to its object.
enum AreaEvent : int {
    AreaTick = 0,       // every update of an object with bForceUpdate set
    AreaClick = 1,      // left button pressed on the object
    AreaRightClick = 2, // right button pressed on an area
    AreaEnter = 3,      // the mouse moved onto an area
    AreaLeave = 4,      // the mouse left an area
};

// A handler routine, bound to objects by name through a scene file's "strProc: " line. The
// returned value is ignored; handlers return true.
using AreaProc = bool (*)(SceneObject* object, int event, const char* param);

// Type codes of the scene classes; a scene file names the class, the code tells them apart.
enum SceneType : int {
    SceneTypeBase = 0,
    SceneTypeActiveArea = 1,
    SceneTypeBmpSprite = 2,
    SceneTypeAviSprite = 3,
};

// One thing of a scene: a clickable area, a sprite, a video. An ActiveScreen owns its objects,
// reads them from the scene file, updates them every tick and draws them every frame.
class SceneObject {
public:
    // Longest values the record lines may give; longer ones are cut to these.
    static constexpr size_t MaxNameLength = 29;
    static constexpr size_t MaxProcLength = 31;
    static constexpr size_t MaxParamLength = 31;

    SceneObject() = default;
    virtual ~SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    virtual int GetType() const { return SceneTypeBase; }
    // One record line that none of the common keys took.
    virtual void ReadLine(std::string_view /*line*/) {}
    // One tick of logic.
    virtual void Update() {}
    // Into the display's draw target.
    virtual void Draw() {}

    // Calls the bound handler with the event and strParam; false when none is bound.
    bool CallProc(int event);
    // Takes one of the record lines every class shares: "strName: ", "strProc: ", "strParam: "
    // and "bForceUpdate: ". False when the line is none of them. The handler named by
    // "strProc: " is looked up at once on the owner, so handlers are registered first.
    bool ReadCommonLine(std::string_view line);

    void SetName(std::string_view name);
    // Binds the handler of that name on the owner; no owner or no such handler leaves the
    // object without one (an earlier binding goes too).
    void SetProc(std::string_view procName);
    // Binds a routine directly, as minigames do for the sprites they make themselves.
    void BindProc(AreaProc routine) { proc = routine; }
    void SetParam(std::string_view param);

    const std::string& Name() const { return strName; }
    const std::string& ProcName() const { return strProc; }
    const std::string& Param() const { return strParam; }
    AreaProc Proc() const { return proc; }
    ActiveScreen* Owner() const { return owner; }
    void SetOwner(ActiveScreen* screen) { owner = screen; }

    int bForceUpdate = 0;

protected:
    std::string strName = "no name";
    std::string strProc;
    AreaProc proc = nullptr;
    std::string strParam;
    ActiveScreen* owner = nullptr;
};
