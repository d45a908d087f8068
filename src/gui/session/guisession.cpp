/*
 * Stores the application context reference; the value lists, field names and export options are
 * built and destroyed with the session.
 */
#include "gui/session/guisession.h"

namespace vornelda::gui {

GuiSession::GuiSession(AppContext& ctx) : m_ctx(ctx) {}

GuiSession::~GuiSession() = default;

} // namespace vornelda::gui
