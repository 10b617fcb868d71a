# SPDX-FileCopyrightText: 2026 The Zandoriel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills the full text of a licence into the Debian copyright file: every line indented by one
# space, an empty line as " .", tabs as spaces.
#   cmake -DTEMPLATE=copyright.in -DLICENCE=licence.txt -DOUTPUT=copyright -P copyright.cmake
file(READ ${TEMPLATE} template)
file(READ ${LICENCE} text)
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\t" "    " text "${text}")
string(REGEX REPLACE "[ ]+\n" "\n" text "${text}")
string(STRIP "${text}" text)
# Twice, for empty lines that follow each other.
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(LICENCE_TEXT " ${text}")
string(CONFIGURE "${template}" copyright @ONLY)
file(WRITE ${OUTPUT} "${copyright}")
