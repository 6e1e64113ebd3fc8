#pragma once
// The language choice: a small window opened from the flag on the main window's tool bar. Picking a
// language sets Spraak at once; Save also keeps it in the settings file and reopens the match
// windows in it; Cancel only closes the window.

#include "platform/Controls.h"
#include "platform/Form.h"

class Language_Form : public platform::FormOf<Language_Form> {
public:
    Language_Form();

    platform::Label Label1;          // heading
    platform::OptionButton Option1;  // Norsk
    platform::OptionButton Option2;  // Dansk
    platform::OptionButton Option4;  // Svenska
    platform::OptionButton Option3;  // English
    platform::OptionButton Option5;  // Suomalainen, the value "Finnish"
    platform::Image Image1;          // flag of Norway
    platform::Image Image2;          // flag of Denmark
    platform::Image Image4;          // flag of Sweden
    platform::Image Image3;          // flag of the United Kingdom
    platform::Image Image5;          // flag of Finland
    platform::SSCommand SSCommand2;  // Cancel
    platform::SSCommand SSCommand1;  // Save

    void Form_Load() override;
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();

private:
    // The options and their flags in the order the languages are compared.
    platform::OptionButton* option(int column);
    platform::Image* flagg(int column);
    void valgtSpraak(int column);
};
