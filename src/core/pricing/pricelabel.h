#pragma once

#include <QChar>
#include <QString>

namespace vornelda {

class AppContext;
class PriceCalculator;
class Query;

// The price label of the product list: the selected product's regular and effective price
// in the chosen shop. The window only shows the texts made here.

// Shown instead of the prices on a server outside the office LAN until the label is clicked.
QString priceLabelClickHereText(); // "Click here to get price"
// The label's hint.
QString priceLabelHint(); // "Regular Price / Fix Price"

// What makes the label change.
enum class PriceLabelEvent {
    StartUp,      // the list was loaded at start (first row)
    CellClicked,  // a grid cell was clicked
    KeyReleased,  // a key was released in the grid
    SiteChanged,  // the "Select site:" choice changed
    LabelClicked, // the label itself was clicked
};

enum class PriceLabelStep {
    Compute,       // show RowClicked() of the selected product
    ShowClickHere, // show priceLabelClickHereText()
    Nothing,       // leave the label as it is
};

// When the prices are computed: always on a key release or a site change; on start-up and
// on a cell click only on the office LAN (elsewhere the label asks to be clicked); a click on
// the label computes them only outside the LAN, and only when the list has rows and one is
// selected.
PriceLabelStep priceLabelStep(PriceLabelEvent event, bool officeLan, bool listHasRows, bool rowSelected);
// The same with the LAN decided from the main connection's server address.
PriceLabelStep priceLabelStep(PriceLabelEvent event, const QString& server, bool listHasRows, bool rowSelected);

// The label text for two price texts (decimal point `separator`): "Ft" without decimals for
// hu, "€" with two for sk, "Kè" without for cz (any other site as hu), a blank between
// thousands: "123 456 Ft / 119 900 Ft". A price text that is not a number is shown as it is.
QString formatPriceLabel(const QString& site, const QString& regularPrice, const QString& fixedPrice,
                         QChar separator = QLatin1Char('.'));

// The label text of a product in a shop (site code in any case): "NA" for a negative id (a
// record not saved yet) or no product, else the calculated price (fixed prices not allowed)
// " / " the effective price (fixed price allowed), each from Generate_price_with_tax with the
// current net price. A price the stored values do not give shows "NA" and, after the two, the
// reason in brackets: "NA / NA (Az adó (HU) csak szám lehet (most „2x”).)".
QString RowClicked(PriceCalculator& calculator, const QString& id, const QString& site);
// The same reading the tables with statements on `query`, reporting through the context.
QString RowClicked(Query& query, const AppContext& ctx, const QString& id, const QString& site);

} // namespace vornelda
