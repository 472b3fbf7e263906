// Run data for the runtime tests whose panel gives the records a chosen
// form, without a panel ini (RunPanelOfForm.h).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "RunPanelOfForm.h"
#include "common/records/RecordForm.h"
#include "runtime/RunData.h"

inline void UsePanelOfForm(CRunData& data, const records::RecordForm& form)
{
    std::string why;
    ASSERT_TRUE(data.SetPanel(PanelOfForm(form), {1024, 768}, why)) << why;
}
