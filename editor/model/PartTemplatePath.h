// Where a default part template of the panel lies: the program folder, the
// path that the panel's hmi.ini gives under [UnitTempPath] for a key (every
// "Language" in it replaced by the language folder's name), a suffix and
// ".kmt". The part factory and the template upgrade both find their
// templates this way. The hmi.ini comes with the panel catalogue, which
// others may supply: a path that leads outside the program folder is never
// opened.
#pragma once

#include <string>

struct PartTemplatePath {
    std::string file;     // the template file in native form; empty: none
    bool outside = false; // the stored value leads outside the program folder
};

// The template file of `key` in the hmi.ini at `hmiIniPath` (native or as
// stored). None when the key is missing or empty, when the value needs the
// language folder's name and the function library gives none, or when the
// file would lie outside the program folder (then `outside` is set).
PartTemplatePath ResolvePartTemplate(const std::string& hmiIniPath, const std::string& key,
                                     const std::string& suffix = "");
