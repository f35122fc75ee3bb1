// Clearing, undo, the About box, help and closing.
#include <QImage>
#include <QImageReader>
#include <filesystem>

#include "app/TForm1.h"

namespace geoskop {

void TForm1::EnableUndo(bool on)
{
    if (MenuItem* undo = MainMenu1.Find("N31")) undo->enabled = on;
}

bool TForm1::UndoEnabled() const
{
    const MenuItem* undo = MainMenu1.Find("N31");
    return undo && undo->enabled;
}

void TForm1::N21Click()
{
    FORMCL();
    Label3Caption = "ΕΝΕΡΓΟ ΑΡΧΕΙΟ .";
    ActiveFile.clear();
    SetGauge(0);
}

void TForm1::N16Click()
{
    ShowModal(*AboutBox);
}

void TForm1::N32Click()
{
    if (!Variant().helpStartsViewer) return;
    // Only the viewer next to the program is started, never one found elsewhere.
    const std::filesystem::path viewer = std::filesystem::path(settings_.programDir) / "VIEWAID.exe";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(viewer, ec)) {
        mess("ΔΕΝ ΒΡΕΘΗΚΕ ΤΟ ΠΡΟΓΡΑΜΜΑ ΒΟΗΘΕΙΑΣ \"VIEWAID.exe\" ΣΤΟ ΦΑΚΕΛΟ ΤΟΥ ΠΡΟΓΡΑΜΜΑΤΟΣ : " +
             std::filesystem::path(settings_.programDir).string());
        return;
    }
    if (!shell_.ShellOpen(viewer.string())) {
        mess("ΤΟ ΠΡΟΓΡΑΜΜΑ ΒΟΗΘΕΙΑΣ \"VIEWAID.exe\" ΔΕΝ ΜΠΟΡΕΣΕ ΝΑ ΞΕΚΙΝΗΣΕΙ : " + viewer.string());
    }
}

void TForm1::N59Click()
{
    FormClose();
}

void TForm1::FormClose()
{
    if (Closed) return;
    EventScope scope(*this);
    // The closing picture is read where it lies; the user's file keeps its name whatever
    // happens.
    const std::filesystem::path picture = std::filesystem::path(settings_.workingDir) / "VAV.DLL";
    QImageReader reader(QString::fromStdString(picture.string()), "BMP");
    QImage image;
    if (reader.read(&image)) Image1.AssignImage(image);
    shell_.Refresh();
    ShowModal(*AboutBox);
    if (Variant().undoOnClipboard) shell_.SystemClipboard().Clear();
    Closed = true;
}

}  // namespace geoskop
