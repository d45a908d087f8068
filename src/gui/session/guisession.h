#pragma once

#include "core/catalog/fieldnames.h"
#include "core/export/exportoptions.h"
#include "core/specs/fieldlists.h"

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// What the program's windows share for the length of a run, kept as data: the value lists
// (filled at start, topped up by the timers, freed at close), the list's field names
// (column titles, widths and visibility) and the export marks of the Options menu. The
// product list window owns the one session; menu entries and managers read it.
class GuiSession {
public:
    explicit GuiSession(AppContext& ctx);
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    AppContext& context() const { return m_ctx; }

    FieldLists& valueLists() { return m_valueLists; }
    const FieldLists& valueLists() const { return m_valueLists; }

    FieldNames& fieldNames() { return m_fieldNames; }
    const FieldNames& fieldNames() const { return m_fieldNames; }

    // The marks as the Options menu shows them; each check item writes its member.
    ExportOptions& exportOptions() { return m_exportOptions; }
    const ExportOptions& exportOptions() const { return m_exportOptions; }

private:
    AppContext& m_ctx;
    FieldLists m_valueLists;
    FieldNames m_fieldNames;
    ExportOptions m_exportOptions;
};

} // namespace vornelda::gui
