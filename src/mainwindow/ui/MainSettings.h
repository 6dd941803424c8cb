#pragma once
// The settings the main window reads, with the values a new user starts with. Filled from the settings
// store when the window loads its user.

#include <array>
#include <string>

#include "core/SettingsRecord.h"
#include "mainwindow/CellStyle.h"
#include "rules/WorkRules.h"

namespace zazeri {

struct MainSettings {
    SettingsRecord work = NewUserSettings();
    std::array<bool, kCellColourCount> cellColorCheck{};
    std::array<WinColour, kCellColourCount> cellColor{kClWindow, kClWindow, kClWindow, kClWindow, kClWindow,
                                                      kClWindow, kClWindow, kClWindow, kClWindow};
    bool chikokuRedDisp = true;
    int gridLineSelect = 2;
    int clickAutoSelect = 0;
    bool noAutoInAdjust = false;
    bool imeAutoMode = false;
    bool autoCalc = false;
    bool autoSave = false;
    bool mokuhyoBasShow = false;
    bool mokuhyoTime = false;
    bool yukyuMokuZanDisp = false;
    int simeDay = 31;
    std::array<std::string, 6> presetTimes;     // Time18 … Time20, first and second value each
    std::array<std::string, 10> memoTemplates;  // UseMemo01 … UseMemo10
};

// What the window reads of the settings record.
inline MainSettings MainSettingsOf(const SettingsRecord& r) {
    MainSettings s;
    s.work = r;
    s.cellColorCheck = r.cellColorCheck;
    for (int i = 0; i < kCellColourCount; ++i) s.cellColor[i] = r.cellColor[i];
    s.chikokuRedDisp = r.chikokuRedDisp;
    s.gridLineSelect = r.gridLineSelect;
    s.clickAutoSelect = r.clickAutoSelect;
    s.noAutoInAdjust = r.noAutoInAdjust;
    s.imeAutoMode = r.imeAutoMode;
    s.autoCalc = r.autoCalc;
    s.autoSave = r.autoSave;
    s.mokuhyoBasShow = r.mokuhyoBasShow;
    s.mokuhyoTime = r.mokuhyoTime;
    s.yukyuMokuZanDisp = r.yukyuMokuZanDisp;
    s.simeDay = r.simeDay;
    s.presetTimes = r.presetTimes;
    s.memoTemplates = r.useMemo;
    return s;
}

// The drawing rules of the grid from the settings.
inline CellStyleRules MakeCellStyleRules(const MainSettings& s) {
    const WorkRules rules = WorkRulesOf(s.work);
    CellStyleRules r;
    r.cellColorCheck = s.cellColorCheck;
    r.cellColor = s.cellColor;
    r.chikokuRedDisp = s.chikokuRedDisp;
    r.flexTime = s.work.flexTime;
    r.gridLineSelect = s.gridLineSelect;
    r.standardStart = rules.standardStart;
    r.standardEnd = rules.standardEnd;
    r.halfDayStart = rules.halfDayStart;
    r.halfDayEnd = rules.halfDayEnd;
    return r;
}

}  // namespace zazeri
