#pragma once
// A few picks in the basic-mode window that leave long texts in every group: the last entry of
// each list, the afocal tabs, long results.
#include "app/BasicModeWindow.h"
#include "support/WindowTest.h"

namespace basicwindowtest {

inline void MakeAFewPicks(morvane::TForm1& w)
{
    for (platform::ComboBox* list : {w.Dalekohled, w.Okular, w.Jasnosti, w.Objekt, w.Film, w.CCD})
        testsupport::Choose(list, list->count() - 1);
    w.TabControl1->setCurrentIndex(2);
    w.TabControl2->setCurrentIndex(2);
    testsupport::Set({{w.FfotEdit, "50"}, {w.ASAEdit, "100"}, {w.FfotEdit3, "50"}, {w.FfotEdit4, "28"}});
    testsupport::Set({{w.FobjEdit, "135"}, {w.PointEdit, "1000"}, {w.FfotEdit5, "2000"}});
    testsupport::Set({{w.D1, "-45"}, {w.D2, "30"}, {w.FfotEdit2, "50"}, {w.CasEdit, "600"}});
    testsupport::Set({{w.D4, "-60"}, {w.D5, "-9"}, {w.F, "0,07"}});
}

} // namespace basicwindowtest
