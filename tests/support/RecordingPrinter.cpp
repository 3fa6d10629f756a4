/*
 * Stands in for a printer and writes down each call, so tests can check what was drawn and where.
 * InstallRecordingPrinter hands the device over and returns its record, which can be read, or set
 * to refuse documents, while the device lives.
 */
#include "support/RecordingPrinter.h"

#include <memory>

namespace {

class RecordingDevice : public PrintDevice {
public:
    PrintRecord Record;
    bool StartDocument(const std::string&) override
    {
        if (Record.RefuseToStart) return false;
        ++Record.DocumentsStarted;
        return true;
    }
    bool EndDocument() override
    {
        ++Record.DocumentsSent;
        return true;
    }
    void NewPage() override { ++Record.NewPages; }
    // TextHeight takes 20 units to a point, so 12240 by 15840 is 612 by 792 points; 720 units come
    // off each way for margins.
    double PageWidth() const override { return 12240 - 720; }
    double PageHeight() const override { return 15840 - 720; }
    double TextWidth(const std::string&, double, const std::string& text) const override
    {
        // Counts bytes, so a two-byte UTF-8 letter is twice as wide.
        return Record.CharacterWidth * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&, double points) const override { return 20.0 * points; }
    void DrawText(double x, double y, const std::string& text, const std::string&, double points, PrintColor color) override
    {
        Record.Texts.push_back({x, y, text, points, color});
    }
    void DrawLine(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted) override
    {
        Record.Shapes.push_back({x1, y1, x2, y2, color, width, dotted, false, false});
    }
    void DrawBox(double x1, double y1, double x2, double y2, PrintColor color, int width, bool dotted, bool filled) override
    {
        Record.Shapes.push_back({x1, y1, x2, y2, color, width, dotted, filled, true});
    }
};

}  // namespace

bool PrintRecord::HasText(const std::string& text) const { return Find(text) != nullptr; }

// Matches a whole text exactly and gives the first one. The pointer leads into Texts, so use it
// before more is drawn.
const PrintedText* PrintRecord::Find(const std::string& text) const
{
    for (const PrintedText& t : Texts)
        if (t.Text == text) return &t;
    return nullptr;
}

PrintRecord& InstallRecordingPrinter()
{
    auto device = std::make_unique<RecordingDevice>();
    // Taken before the move; the device itself stays where it is on the heap, so the reference
    // holds.
    PrintRecord& record = device->Record;
    ResetPrinter();
    InstallPrintDevice(std::move(device));
    return record;
}
