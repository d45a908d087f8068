#pragma once

#include "core/shopexport/picturenames.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <array>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace vornelda {
class AppContext;
} // namespace vornelda

namespace vornelda::gui {

// "::// Picture filename \\::": the four picture file names of a product in read-only
// fields; a click on a field selects its text and copies it to the clipboard.
class PictureNameWindow : public QDialog {
    Q_OBJECT
public:
    explicit PictureNameWindow(const QStringList& names, QWidget* parent = nullptr);
    QLineEdit* field(int index) const { return m_fields[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copyField(QLineEdit* field);
    std::array<QLineEdit*, 4> m_fields{};
};

// "::// Images available on sites \\::": one tab per shop, each with the four file names
// and an "available" or "missing" marker.
class ImageAvailabilityWindow : public QDialog {
    Q_OBJECT
public:
    explicit ImageAvailabilityWindow(const QVector<SitePictures>& information, QWidget* parent = nullptr);
    QTabWidget* tabs() const { return m_tabs; }
    // The file name label and the marker of picture n (0 to 3) on tab `site` (0 to 2).
    QLabel* nameLabel(int site, int n) const { return m_names[site * 4 + n]; }
    QLabel* marker(int site, int n) const { return m_markers[site * 4 + n]; }

private:
    QTabWidget* m_tabs = nullptr;
    std::array<QLabel*, 12> m_names{};
    std::array<QLabel*, 12> m_markers{};
};

// The tab captions of the availability window, in site order hu, sk, cz.
const QStringList& AvailabilityTabCaptions();

// The picture name window of a product, and the availability check of its pictures with its
// window; each on a connection of its own (without one: a message and nothing else).
void ShowPictureNames(AppContext& ctx, QWidget* owner, const QString& id);
void ShowPictureAvailability(AppContext& ctx, QWidget* owner, const QString& id);

} // namespace vornelda::gui
