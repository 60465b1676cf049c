/*
 * Builds the town's display tree and turns taps, pinches and frames into changes of position,
 * selection and name plates. The wrapper carries the zoom and holds the map, which holds the
 * background, the sites group and the palace art. drawSites() fills the site array that tapping,
 * selecting and plate drawing read, so they find nothing before it runs. The selection is kept
 * apart from that array, as references to drawn objects, and refresh() must follow a redraw to
 * carry it over to the new ones.
 */
#include "ui/TownMap.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/BuildingType.hpp"

namespace ui {

namespace {

namespace BT = libs::enum_::BuildingType;
namespace BC = libs::enum_::BuildingCoordinate;
using cls::utils::jsonInt32;

const platform::Color kSelectedTint = platform::Color::rgb255(245, 170, 228);
const platform::Color kNoTint{1, 1, 1, 1};
// With the wrapper's origin at the screen centre, these offsets bring the point 60% across and 50%
// down the map to the centre.
constexpr double kMapLeft = -0.6 * TownSites::kMapWidth;
constexpr double kMapTop = -0.5 * TownSites::kMapHeight;
constexpr int kFirstClassAbove = 100;  // types above it stack lowest

// Keeps a value within [lo, hi]; a range the map is too small to fill gives its middle.
double within(double value, double lo, double hi) {
    // std::clamp is undefined when lo exceeds hi, so an inverted range is settled first: lo 300
    // and hi 100 give 200.
    if (lo > hi) return (lo + hi) / 2;
    return std::clamp(value, lo, hi);
}

// The result indexes the three classes in stack(), so it must stay within 0 to 2. Type 101 gives 0
// and lies lowest, while type 100 still gives 2.
int stackClass(int type) {
    if (type > kFirstClassAbove) return 0;
    return type == BT::Wall ? 1 : 2;
}

}  // namespace

// A record without a Type reads as BT::None, which built() takes for an empty site.
int TownSite::type() const {
    return jsonInt32(record, "Type", BT::None);
}

TownMap::TownMap(TownMapContext context) : context_(std::move(context)) {
    platform::EventLoop& loop = context_.loop;
    map_ = platform::Group::create();
    map_->setName("Town");
    map_->setAlpha(kStartAlpha);
    background_ = map_->add(platform::Group::create());
    scale_ = cls::utils::Scale::decorate(map_, cls::utils::Scale::Map::Town, loop.stage(), loop.transitions(),
                                         context_.deviceModel);
    // The callbacks test the public hooks when they fire, so the owner may set those after
    // construction.
    scale_->setScaleCallback([this](platform::Group&) { onPinch(); });
    scale_->setMoveCallback([this] {
        if (onMove) onMove();
    });
    scale_->setFlickCallback([this](const cls::utils::Scale::FlickParams& params) {
        if (onFlick) onFlick(params);
    });
    map_->addTapListener([this](const platform::TapEvent&) {
        if (onGroundTap) onGroundTap();
        return true;
    });

    // The zoom lives on the wrapper: the map leaves the controller's own group for it.
    std::shared_ptr<platform::DisplayObject> controllerGroup =
        map_->parent() ? map_->parent()->shared_from_this() : nullptr;
    wrapper_ = platform::Group::create();
    wrapper_->setName("Town.warpGroup");
    const double zoom = context_.isIPad ? kScaleIPad : kScale;
    wrapper_->setPosition(loop.stage().contentWidth() / 2, loop.stage().contentHeight() / 2);
    wrapper_->setScale(zoom, zoom);
    // The parent had to be noted before this insert, because afterwards the map's parent is the
    // wrapper.
    wrapper_->insert(map_);
    map_->setPosition(kMapLeft, kMapTop);
    // Removed only once the map has moved out, or the map would leave the stage with it.
    if (controllerGroup) controllerGroup->removeSelf();
    loop.stage().root().insert(0, wrapper_);
}

TownMap::~TownMap() {
    pan_.cancel();
    // fadeIn() keeps no handle for its transition, so it is cancelled through its target.
    context_.loop.transitions().cancelFor(map_.get());
    wrapper_->removeSelf();
}

void TownMap::drawSites(const nlohmann::json& buildings, int level, int innerLimit, int raceId) {
    if (sitesGroup_) sitesGroup_->removeSelf();
    // Sites that are not drawn this time must read as null from site(), so every slot is emptied
    // first.
    for (auto& site : sites_) site.reset();
    sitesGroup_ = platform::Group::create();
    for (int siteId = 0; siteId < kSiteCount; ++siteId) {
        const nlohmann::json entry = TownSites::siteEntry(buildings, siteId);
        const bool built = TownSites::isBuilt(siteId, entry);
        if (!TownSites::isDrawn(siteId, innerLimit, built)) continue;
        // An unbuilt site passes a null entry on, which makes buildSite() write a record of type
        // None.
        buildSite(siteId, built ? entry : nlohmann::json(), level, raceId);
    }
    stack();
    map_->insert(sitesGroup_);
    if (palace_) palace_->toFront();
}

void TownMap::buildSite(int siteId, const nlohmann::json& entry, int level, int raceId) {
    TownSite site;
    site.siteId = siteId;
    // The palace's record comes from the town level and never from the entry.
    if (siteId == BC::kPalaceSite)
        site.record = {{"Type", BT::Palace}, {"MainLv", level}, {"Img", 1}};
    else if (entry.is_object())
        site.record = entry;
    else
        site.record = {{"Type", BT::None}};
    site.record["siteId"] = siteId;

    const platform::Point corner = TownSites::pictureCorner(siteId);
    const auto picture = TownSites::sitePicture(siteId, site.record);
    if (!picture) return;  // an empty site 22
    site.img =
        sitesGroup_->add(context_.images.newImage(TownSites::raceFolder(raceId) + picture->file, corner.x,
                                                  corner.y, picture->size.width, picture->size.height));
    // This matters for an empty wall, which stack() leaves alone; a built wall is raised again
    // there.
    if (siteId == BC::kWallSite) site.img->toBack();
    if (site.built() && siteId != BC::kPalaceSite)
        site.label = makePlate(siteId, site.type(), site.record.value("MainLv", nlohmann::json(0)),
                               {corner.x, corner.y, picture->size.width, picture->size.height});
    site.area = TownSites::tapArea(siteId, corner);
    site.hitArea = makeHitArea(site.area, siteId);
    // The palace pointer follows this first picture until setArt() replaces it with the art of a
    // level.
    if (siteId == BC::kPalaceSite) palace_ = site.img;
    sites_[static_cast<std::size_t>(siteId)] = std::move(site);
}

std::shared_ptr<platform::Group> TownMap::makePlate(int siteId, int type, const nlohmann::json& mainLv,
                                                    const platform::Rect& picture) {
    auto plate = sitesGroup_->add(platform::Group::create());
    plate->insert(context_.images.newImage(kPlateImage, 0, 0, kPlate.width, kPlate.height));
    const std::string name = context_.text.getName("BLDG", type) + " Lv." + cls::utils::scalarText(mainLv);
    auto label = plate->add(context_.labels.create({.text = name,
                                                    .x = kPlate.width / 2,
                                                    .y = 0,
                                                    .size = kPlateSize,
                                                    .align = cls::utils::Align::Center}));
    // The label's height is known only once it is made, so the vertical centring comes after
    // creation.
    label->setY((kPlate.height - label->height()) / 2);
    const platform::Point at = TownSites::plateCorner(siteId, picture, {plate->width(), plate->height()});
    plate->setPosition(at.x, at.y);
    // showLabels() scales the plate about this point, so its bottom middle stays put while its
    // size changes.
    plate->setReferencePoint(platform::ReferencePoint::BottomCenter);
    // A plate starts hidden until select() or showLabels() reveals it.
    plate->setAlpha(0);
    return plate;
}

std::shared_ptr<platform::Shape> TownMap::makeHitArea(const TownSites::TapArea& area, int siteId) {
    std::shared_ptr<platform::Shape> hit;
    if (area.kind == TownSites::TapArea::Kind::Circle) {
        hit = platform::Shape::circle(area.centre.x, area.centre.y, area.radius);
    } else {
        // Made at the origin and then placed by its centre, so the rotation turns it about that
        // point. The wall's area is 1000 by 60 around (680, 380), turned by -20 degrees.
        hit = platform::Shape::rect(0, 0, area.size.width, area.size.height);
        hit->setReferencePoint(platform::ReferencePoint::Center);
        hit->setPosition(area.centre.x, area.centre.y);
        hit->setRotation(area.rotation);
    }
    hit->setFillColor({1, 1, 1, 1});
    hit->setAlpha(kHitAlpha);
    // The listener keeps the id and not the site, so tapSite() looks up the current record.
    hit->addTapListener([this, siteId](const platform::TapEvent& event) { return tapSite(siteId, event); });
    return sitesGroup_->add(hit);
}

// Raises built sites one after another, so whatever is raised later covers what came before. Empty
// sites are not raised and stay beneath them.
void TownMap::stack() {
    std::array<std::vector<const TownSite*>, 3> classes;
    for (const auto& site : sites_)
        if (site && site->built())
            classes[static_cast<std::size_t>(stackClass(site->type()))].push_back(&*site);
    for (auto& members : classes) {
        // A smaller y goes first, so a site further down the map overlaps the one behind it. The
        // stable sort keeps site order for equal y. BC::at must know every site that can be built,
        // as its result is used unchecked.
        std::stable_sort(members.begin(), members.end(), [](const TownSite* a, const TownSite* b) {
            return BC::at(a->siteId)->y < BC::at(b->siteId)->y;
        });
        for (const TownSite* site : members) {
            site->img->toFront();
            // The plate follows its own picture so as not to be covered by it, though a later
            // site's picture still can.
            if (site->label) site->label->toFront();
        }
    }
}

void TownMap::setArt(int raceId, int artLevel) {
    background_->removeAll();
    background_->insert(context_.images.newImage(TownSites::backgroundPath(raceId, artLevel), 0, 0,
                                                 TownSites::kMapWidth, TownSites::kMapHeight));
    // The picture being replaced may sit in the sites group, while the new one goes straight into
    // the map at a fixed rectangle.
    if (palace_) palace_->removeSelf();
    const platform::Rect& art = TownSites::kPalaceArt;
    palace_ = map_->add(context_.images.newImage(TownSites::palacePath(raceId, artLevel), art.x, art.y,
                                                 art.width, art.height));
    // The site record must point at the new art, or select() would tint the removed picture.
    if (auto& palaceSite = sites_[BC::kPalaceSite]) palaceSite->img = palace_;
}

bool TownMap::tapSite(int siteId, const platform::TapEvent& event) {
    const TownSite* tapped = site(siteId);
    if (!tapped) return false;
    if (tapped->area.kind == TownSites::TapArea::Kind::Circle) {
        // Local coordinates start at the corner of the square around the circle, hence the shift
        // by r. With radius 50, a tap at (5, 5) is about 64 from the centre and refused, while
        // (20, 20) is about 42 and accepted.
        const platform::Point local = tapped->hitArea->stageToLocal({event.x, event.y});
        const double r = tapped->area.radius;
        if (std::hypot(local.x - r, local.y - r) > r) return false;  // the square around the circle
    }
    // The handler gets a reference into the site array, which a drawSites() call empties, so it
    // must not use the site after causing a redraw.
    if (onSiteTap) onSiteTap(*tapped, {event.x, event.y});
    return true;
}

// The pointer holds until the next drawSites(). An id out of range and a site that is not drawn
// both give null.
const TownSite* TownMap::site(int siteId) const {
    if (siteId < 0 || siteId >= kSiteCount) return nullptr;
    const auto& site = sites_[static_cast<std::size_t>(siteId)];
    return site ? &*site : nullptr;
}

// Asked for BT::None, it finds the first empty site that is drawn.
std::optional<int> TownMap::getSiteId(int type) const {
    for (const auto& site : sites_)
        if (site && site->type() == type) return site->siteId;
    return std::nullopt;
}

void TownMap::select(int siteId) {
    const TownSite* target = site(siteId);
    if (!target) return;
    // Comparing the tap area as well lets the same id be selected anew after a redraw.
    if (selected_ == siteId && selectedHit_.get() == target->hitArea.get()) return;
    deselect();
    holdSelection(*target);
    target->img->setTint(kSelectedTint);
    // Set after deselect(), which clears it.
    lastSelected_ = siteId;
    if (target->label) {
        target->label->setAlpha(1);
        target->label->toFront();
    }
}

void TownMap::deselect() {
    if (!selected_) return;
    selectedImg_.with([](platform::Image& img) { img.setTint(kNoTint); });
    // From the threshold up the plates show for all sites, so the plate is hidden only below it.
    if (zoom() < plateThreshold()) selectedLabel_.with([](platform::Group& label) { label.setAlpha(0); });
    lastSelected_.reset();
    clearSelection();
}

const TownSite* TownMap::selected() const {
    if (!selected_) return nullptr;
    const TownSite* held = site(*selected_);
    return held && held->hitArea.get() == selectedHit_.get() ? held : nullptr;
}

void TownMap::holdSelection(const TownSite& site) {
    selected_ = site.siteId;
    selectedHit_ = site.hitArea;
    selectedImg_ = site.img;
    selectedLabel_ =
        site.label ? platform::Ref<platform::Group>(site.label) : platform::Ref<platform::Group>();
}

// Forgets the objects without touching tint or plate, and keeps lastSelected_ for refresh().
void TownMap::clearSelection() {
    selected_.reset();
    selectedHit_.reset();
    selectedImg_.reset();
    selectedLabel_.reset();
}

void TownMap::refresh() {
    // With the selection cleared first, the deselect() inside select() returns at once and leaves
    // the remembered id alone. If that site is no longer drawn, nothing is selected.
    clearSelection();
    if (lastSelected_) select(*lastSelected_);
}

void TownMap::onFrame() {
    const double s = zoom();
    // Plates change only with the zoom, so frames at an unchanged zoom stop here.
    if (lastScale_ && *lastScale_ == s) return;
    if (s > plateThreshold())
        showLabels(true, s);
    else
        showLabels(false);
    lastScale_ = s;
}

void TownMap::showLabels(bool show, double zoom) {
    for (const auto& site : sites_) {
        if (!site || !site->label) continue;
        site->label->setAlpha(show ? 1 : 0);
        // Undoes the wrapper's zoom: at zoom 1.25 the plate is scaled by 0.8, so 228 units wide
        // stays 228 on the screen.
        site->label->setScale(show ? 1 / zoom : 1, show ? 1 / zoom : 1);
    }
    // The loop hid the selected site's plate too, so it is shown again.
    if (!show) selectedLabel_.with([](platform::Group& label) { label.setAlpha(1); });
}

void TownMap::onPinch() {
    if (zoom() >= plateThreshold() && selected_) {
        reserveDeselect_ = selected_;
    } else if (!selected_ && reserveDeselect_) {
        if (const TownSite* remembered = site(*reserveDeselect_)) {
            // deselect() does nothing without a held selection, so the site is taken up again for
            // a moment. Looking it up by id finds its current objects even after a redraw.
            holdSelection(*remembered);
            deselect();
        }
        reserveDeselect_.reset();
    }
}

void TownMap::pan(platform::Point tap, std::function<void(platform::Point target)> arrived) {
    const double s = zoom();
    const double w = context_.loop.stage().contentWidth(), h = context_.loop.stage().contentHeight();
    // A tap right of the centre moves the map left by the same distance, within limits that keep
    // its edges off the screen. With a screen 1000 wide, the wrapper at 500 and zoom 2, the
    // visible part runs from -250 to 250, so x lies between 250 minus the map width and -250.
    const double x = within(map_->x() - (tap.x - w / 2), -wrapper_->x() / s + w / s - TownSites::kMapWidth,
                            -wrapper_->x() / s);
    const double y = within(map_->y() - (tap.y - h / 2), -wrapper_->y() / s + h / s - TownSites::kMapHeight,
                            -wrapper_->y() / s);
    // A new pan replaces a running one, so two moves never pull at the position together.
    pan_.cancel();
    pan_ = context_.loop.transitions().to(
        map_, {.timeMs = kPanMs, .x = x, .y = y, .onComplete = [x, y, arrived = std::move(arrived)] {
                   // The callback gets the target after limiting, which can differ from the tapped
                   // point.
                   if (arrived) arrived({x, y});
               }});
}

void TownMap::fadeIn(int64_t ms) {
    map_->setVisible(true);
    context_.loop.transitions().to(map_, {.timeMs = ms, .alpha = 1.0});
}

}  // namespace ui
