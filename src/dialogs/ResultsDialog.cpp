#include "dialogs/ResultsDialog.h"

namespace geoskop {

namespace {

LabelControl Label(const char* caption, Bounds b)
{
    LabelControl c;
    c.caption = caption;
    c.bounds = b;
    return c;
}

CheckBoxControl CheckBox(const char* caption, Bounds b)
{
    CheckBoxControl c;
    c.caption = caption;
    c.bounds = b;
    return c;
}

}  // namespace

TBtnBottomDlg6::TBtnBottomDlg6()
{
    Caption = "ΑΠΟΤΕΛΕΣΜΑΤΑ ΣΥΝΘΕΣΗΣ ΔΥΝΑΜΕΩΝ .";
    ClientWidth = 330;
    ClientHeight = 214;
    // Inside the frame Bevel1 (8, 8, 314, 162); the labels are overwritten before every
    // showing.
    Label1 = Label("Label1", {16, 14, 0, 0});
    CheckBox1 = CheckBox("ΝΑ ΣΧΕΔΙΑΣΤΕΙ", {16, 32, 150, 17});
    Label2 = Label("Label2", {16, 54, 0, 0});
    CheckBox2 = CheckBox("ΝΑ ΣΧΕΔΙΑΣΤΕΙ", {16, 72, 150, 17});
    Label3 = Label("Label3", {16, 94, 0, 0});
    Label4 = Label("Label4", {16, 114, 0, 0});
    CheckBox3 = CheckBox("ΝΑΣΧΕΔΙΑΣΤΕΙ", {16, 132, 150, 17});
    Label5 = Label("Label5", {16, 152, 0, 0});
    OKBtn.caption = "OK";
    OKBtn.bounds = {127, 178, 77, 27};
}

std::vector<NamedControl> TBtnBottomDlg6::Controls()
{
    return {{"Label1", &Label1}, {"CheckBox1", &CheckBox1}, {"Label2", &Label2}, {"CheckBox2", &CheckBox2},
            {"Label3", &Label3}, {"Label4", &Label4},       {"CheckBox3", &CheckBox3}, {"Label5", &Label5},
            {"OKBtn", &OKBtn}};
}

void TBtnBottomDlg6::ShowCheckBoxes(bool visible)
{
    CheckBox1.visible = visible;
    CheckBox2.visible = visible;
    CheckBox3.visible = visible;
}

}  // namespace geoskop
