#include "Form3Layout.h"
#include "RectPrinting.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A screen of 1024 by 768 pixels at 15 twips to the pixel.
const QSize Screen(15360, 11520);

using Command = std::function<Form3Layout(const Form3Layout&)>;
const Command About = [](const Form3Layout& before) { return before.about(Screen); };
const Command History = [](const Form3Layout& before) { return before.history(Screen); };
const Command Readme = [](const Form3Layout& before) { return before.readme(Screen); };

struct Case
{
    const char* name;
    std::vector<Command> commands;
    QRect window;
    QRect label;
    QRect button;
};

// The button keeps its designed size, 2055 by 375; the label's top stays at 120, and the label
// ends 60 above the button and keeps 150 from the window's sides where a command would take it
// further.
const Case Cases[] = {
    {"About", {About}, {5120, 2880, 6144, 2880}, {1385, 120, 3375, 1335}, {2045, 2160, 2055, 375}},
    {"History",
     {History},
     {3840, 2880, 7680, 3840},
     {384, 120, 6912, 2700},
     {2813, 2880, 2055, 375}},
    {"Readme", {Readme}, {0, 0, 15360, 11520}, {150, 120, 15060, 10590}, {6653, 10770, 2055, 375}},
    // History sets the whole label but its top: nothing of Readme's is left.
    {"History after Readme",
     {Readme, History},
     {3840, 2880, 7680, 3840},
     {384, 120, 6912, 2700},
     {2813, 2880, 2055, 375}},
    // About moves the label only: it keeps the size the command before gave it, centred, as far
    // as the narrower window holds it.
    {"About after History",
     {History, About},
     {5120, 2880, 6144, 2880},
     {150, 120, 5844, 1980},
     {2045, 2160, 2055, 375}},
    {"About after Readme",
     {Readme, About},
     {5120, 2880, 6144, 2880},
     {150, 120, 5844, 1980},
     {2045, 2160, 2055, 375}},
    {"Readme after About after History",
     {History, About, Readme},
     {0, 0, 15360, 11520},
     {150, 120, 15060, 10590},
     {6653, 10770, 2055, 375}},
};

TEST(Form3LayoutTest, EachCommandSizesTheWindowFromTheScreenAndCarriesOverWhatItDoesNotSet)
{
    for (const Case& c : Cases) {
        Form3Layout layout = Form3Layout::designed();
        for (const Command& command : c.commands)
            layout = command(layout);
        EXPECT_EQ(layout.window, c.window) << c.name;
        EXPECT_EQ(layout.label, c.label) << c.name;
        EXPECT_EQ(layout.button, c.button) << c.name;
    }
}

TEST(Form3LayoutTest, TheLabelMayGrowDownToJustAboveTheButton)
{
    EXPECT_EQ(Form3Layout::designed().about(Screen).labelRoom(), QRect(1385, 120, 3375, 1980));
    EXPECT_EQ(Form3Layout::designed().readme(Screen).labelRoom(), QRect(150, 120, 15060, 10590));
}

} // namespace
