// The measurement-file commands: plotting whole files, listing and re-plotting chosen
// records, and selecting the records inside the selection cone.
//
// A file that cannot be opened, read or written is always reported, naming the file and
// the reason; the command then ends and what it drew stays. Listing and the cone
// selection read the file once and match the chosen entries from that one reading, in
// exactly the order (and with exactly the records) of one pass per chosen entry.
#include <cmath>

#include "app/TForm1.h"
#include "files/ConeSelection.h"
#include "files/EntryIndex.h"
#include "files/MeasurementReader.h"
#include "files/MeasurementWriter.h"
#include "geometry/OrientationArithmetic.h"
#include "geometry/Round.h"

namespace geoskop {

namespace {

enum PlotMember { kPoles = 47, kPlanes = 48, kNormal = 50, kReverse = 51, kStrikeSlip = 52, kPolesOfPlanes = 53,
                  kPlanesOfPoles = 54 };

}  // namespace

void TForm1::PlotFile(int member)
{
    if (!OpenFile(OpenDialog1)) return;
    const std::string path = OpenDialog1.fileName;
    if (member == kPoles) COPYSCR();
    if (OpenDialog1.filterIndex != 1) return;

    MeasurementReader reader(path);
    if (!reader.IsOpen()) {
        IoError(reader.Error()->Message());
        return;
    }
    if (member != kPoles) COPYSCR();
    Label3Caption = path;
    ActiveFile = path;
    SetGauge(0);

    // Great circles are traced a batch at a time on every core, then drawn in file order
    // with the gauge counting record by record, exactly as one circle after another.
    const bool planes = member == kPlanes || member == kPlanesOfPoles;
    struct Pending {
        MeasurementRecord record;
        std::size_t index, count;
    };
    std::vector<Pending> batch;
    std::vector<Orientation> toTrace;
    std::vector<PlaneTraceBuffer> traced;
    auto flushPlanes = [&] {
        toTrace.clear();
        for (const Pending& p : batch) {
            if (!p.record.InUse()) continue;
            toTrace.push_back(member == kPlanes ? Orientation{p.record.q, p.record.kl}
                                                : PoleOfPlane(p.record.q, p.record.kl));
        }
        TraceGreatCircles(toTrace, traced);
        std::size_t next = 0;
        for (const Pending& p : batch) {
            SetGauge(ProgressPercent(p.index + 1, p.count));
            if (!p.record.InUse()) continue;
            Orientation& o = toTrace[next];
            DrawTracedPlane(o.q, o.kl, traced[next], Image1);
            ++next;
        }
        batch.clear();
    };

    const std::optional<FileError> error =
        ForEachRecord(reader, [&](const MeasurementRecord& record, std::size_t i, std::size_t n) {
            if (planes) {
                batch.push_back({record, i, n});
                if (batch.size() == 4096) flushPlanes();
                return;
            }
            SetGauge(ProgressPercent(i + 1, n));
            if (!record.InUse()) return;
            double q = record.q, kl = record.kl, gt = kFileArrow;
            switch (member) {
            case kPoles:
                Gpoloi(q, kl, Image1);
                break;
            case kPolesOfPlanes: {
                Orientation p = PoleOfPlane(q, kl);
                Gpoloi(p.q, p.kl, Image1);
                break;
            }
            case kNormal:
                DRAWARC(q, kl, gt, DrawColor, Image1);
                break;
            case kReverse:
                ANDRAWARC(q, kl, gt, DrawColor, Image1);
                break;
            default:
                ODRAWARC(q, kl, DrawColor, Image1);
                break;
            }
        });
    if (planes) flushPlanes();
    if (error) IoError(error->Message());
}

void TForm1::N47Click() { PlotFile(kPoles); }
void TForm1::N48Click() { PlotFile(kPlanes); }
void TForm1::N50Click() { PlotFile(kNormal); }
void TForm1::N51Click() { PlotFile(kReverse); }
void TForm1::N52Click() { PlotFile(kStrikeSlip); }
void TForm1::N53Click() { PlotFile(kPolesOfPlanes); }
void TForm1::N54Click() { PlotFile(kPlanesOfPoles); }

void TForm1::DrawAsActiveKind()
{
    switch (ActiveKind) {
    case 0:
        Gpoloi(CurrentQ, CurrentKl, Image1);
        break;
    case 2:
        dpm(CurrentQ, CurrentKl, Image1);
        break;
    case 4:
    case 5: {
        Orientation p = PoleOfPlane(CurrentQ, CurrentKl);
        if (ActiveKind == 4) {
            Gpoloi(p.q, p.kl, Image1);
        } else {
            dpm(p.q, p.kl, Image1);
        }
        break;
    }
    case 7:
        // The dot comes twice: once here, once inside the strike-slip symbol.
        epoloi(CurrentQ, CurrentKl, Image1);
        DrawLineation(7, CurrentQ, CurrentKl, kFileArrow);
        break;
    case 3:
    case 6:
        DrawLineation(ActiveKind, CurrentQ, CurrentKl, kFileArrow);
        break;
    default:
        break;
    }
}

bool TForm1::ReplotChosen(const std::vector<MeasurementRecord>& records, bool inDrawColour,
                          const std::function<bool(const MeasurementRecord&)>& onMatch)
{
    const EntryIndex index(records);
    const std::vector<std::string> chosen = DualListDlg->DstList.items;
    const std::size_t m = chosen.size();
    // With inDrawColour every chosen record shows in the drawing colour, whatever the
    // colour of its kind; the kind's colour is given back after each drawing.
    TColor* kindColour = !inDrawColour                           ? nullptr
                         : (ActiveKind == 0 || ActiveKind == 4) ? &PoleColor
                         : (ActiveKind == 2 || ActiveKind == 5) ? &PlaneColor
                                                                : nullptr;
    for (std::size_t k = 0; k < m; ++k) {
        SetGauge(Round((k + 1) * 100.0 / m));
        Image1.SetPenColor(DrawColor);
        for (const std::size_t i : index.Matches(chosen[k])) {
            CurrentQ = Round(records[i].q);
            CurrentKl = Round(records[i].kl);
            const TColor saved = kindColour ? *kindColour : 0;
            if (kindColour) *kindColour = DrawColor;
            DrawAsActiveKind();
            if (kindColour) *kindColour = saved;
            if (!onMatch(records[i])) return false;
        }
    }
    return true;
}

void TForm1::N28Click()
{
    const TColor penBefore = Image1.PenColor();
    if (!OpenFile(OpenDialog1) || OpenDialog1.filterIndex != 1) {
        Image1.SetPenColor(penBefore);
        return;
    }
    const std::string path = OpenDialog1.fileName;
    ReadResult file = ReadAll(path);
    if (!file.opened) {
        IoError(file.error->Message());
        Image1.SetPenColor(penBefore);
        return;
    }
    DualListDlg->ClearLists();
    Label3Caption = path;
    ActiveFile = path;
    if (file.error) {
        IoError(file.error->Message());
        Image1.SetPenColor(penBefore);
        return;
    }

    std::vector<std::string> entries = ListingEntries(file.records);
    DualListDlg->Label1.caption = std::to_string(entries.size());
    DualListDlg->Prepare(std::move(entries));
    if (ShowModal(*DualListDlg) != ModalResult::Ok) {
        Image1.SetPenColor(penBefore);
        return;
    }

    std::optional<MeasurementWriter> writer;
    if (SaveSelectionRequested) {
        if (!SaveFile(SaveDialog1)) return;
        writer.emplace(SaveDialog1.fileName);
        if (!writer->Ok()) {
            IoError(writer->Error()->Message());
            Image1.SetPenColor(penBefore);
            return;
        }
    }

    const bool drawn = ReplotChosen(file.records, false, [&](const MeasurementRecord& record) {
        if (!writer || writer->Append(CurrentQ, CurrentKl, record.reserved)) return true;
        // The old file stays as it was; what is drawn stays drawn.
        IoError(writer->Error()->Message());
        writer->Discard();
        return false;
    });
    if (!drawn) {
        DualListDlg->ClearLists();
        SaveSelectionRequested = false;
        Image1.SetPenColor(penBefore);
        return;
    }

    DualListDlg->ClearLists();
    if (writer && !writer->Commit()) IoError(writer->Error()->Message());
    SaveSelectionRequested = false;
    Image1.SetPenColor(penBefore);
}

void TForm1::N61Click()
{
    const TColor penBefore = Image1.PenColor();
    DrawColor = penBefore;
    double x = 0, y = 0;
    NetPointOf(CurrentQ, CurrentKl, x, y);
    OpenPopup(PopupMenu3, Round(x), Round(y));
    EndConeMove();

    if (ActiveFile.empty()) {
        mess("ΕΠΕΛΕΞΕ ΠΡΩΤΑ ΕΝΑ ΑΡΧΕΙΟ .");
        return;
    }
    ReadResult file = ReadAll(ActiveFile);
    if (!file.opened || file.error) {
        IoError(file.error->Message());
        return;
    }
    const std::vector<std::size_t> catches =
        ConeCatchList(file.records, ConeAxisQ, ConeAxisKl, ConeHalfAngle, NetRadiusD());
    DualListDlg->Prepare(EntryTexts(file.records, catches));
    if (ShowModal(*DualListDlg) != ModalResult::Ok) return;

    Image1.SetPenColor(DrawColor);
    if (SaveSelectionRequested) {
        if (!SaveFile(SaveDialog1)) {
            DualListDlg->ClearLists();
            Image1.SetPenColor(penBefore);
            SaveSelectionRequested = false;
            return;
        }
        const std::vector<MeasurementRecord> toSave = ConeRecordsToSave(file.records, catches);
        if (const std::optional<FileError> error = WriteMeasurementFile(SaveDialog1.fileName, toSave)) {
            IoError(error->Message());
            DualListDlg->ClearLists();
            Image1.SetPenColor(penBefore);
            SaveSelectionRequested = false;
            return;
        }
    }

    ReplotChosen(file.records, true, [](const MeasurementRecord&) { return true; });
    DualListDlg->ClearLists();
    SaveSelectionRequested = false;
    Image1.SetPenColor(penBefore);
}

}  // namespace geoskop
