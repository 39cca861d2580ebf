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

// The button keeps its designed size, 2055 by 375; the label's top stays at 120.
const Case Cases[] = {
    {"About", {About}, {5120, 2880, 6144, 2880}, {1385, 120, 3375, 1335}, {2045, 2160, 2055, 375}},
    {"History",
     {History},
     {3840, 2880, 7680, 3840},
     {384, 120, 6912, 2970},
     {2813, 2880, 2055, 375}},
    {"Readme", {Readme}, {0, 0, 15360, 11520}, {150, 120, 15060, 11270}, {6653, 10770, 2055, 375}},
    // History sets the whole label but its top: nothing of Readme's is left.
    {"History after Readme",
     {Readme, History},
     {3840, 2880, 7680, 3840},
     {384, 120, 6912, 2970},
     {2813, 2880, 2055, 375}},
    // About moves the label only: it keeps the size the command before gave it, centred.
    {"About after History",
     {History, About},
     {5120, 2880, 6144, 2880},
     {-384, 120, 6912, 2970},
     {2045, 2160, 2055, 375}},
    {"About after Readme",
     {Readme, About},
     {5120, 2880, 6144, 2880},
     {-4458, 120, 15060, 11270},
     {2045, 2160, 2055, 375}},
    {"Readme after About after History",
     {History, About, Readme},
     {0, 0, 15360, 11520},
     {150, 120, 15060, 11270},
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

} // namespace
