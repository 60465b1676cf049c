#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/input/Stage.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/time/Transitions.hpp"

namespace cls::utils {

// The area a camera may show, with the offset its clamping subtracts from the far edges.
struct CameraBounds {
    platform::Rect area;
    platform::Point offset;
};

// A camera group with named parallax layers, clamped positioning, following an object and dragging. The
// caller inserts the camera group (`getView`) where it should be drawn.
class Camera {
  public:
    // Screen size from the stage; animations on `transitions`.
    Camera(const platform::Stage& stage, platform::Transitions& transitions);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Into (out of) the named layer, or the camera group itself without a layer name. An unknown layer is
    // logged.
    void addObject(const std::string& layer, const std::shared_ptr<platform::DisplayObject>& object);
    void addObject(const std::shared_ptr<platform::DisplayObject>& object);
    void removeObject(const std::string& layer, const std::shared_ptr<platform::DisplayObject>& object);
    void removeObject(const std::shared_ptr<platform::DisplayObject>& object);

    // A layer group moving with `factor` times the camera's position; a known name is replaced, objects and
    // all.
    std::shared_ptr<platform::Group> newLayer(const std::string& name, double factor);
    std::shared_ptr<platform::Group> getLayer(const std::string& name) const;
    void showLayer(const std::string& name);
    void hideLayer(const std::string& name);
    void toggleVisibility(const std::string& name);

    void move(std::optional<double> dx, std::optional<double> dy);
    // Multiplies the factors; sx defaults to 1, sy to sx.
    void scale(std::optional<double> sx = std::nullopt, std::optional<double> sy = std::nullopt);
    void rotate(double degrees);
    void setRotation(double degrees);
    double getRotation() const;
    void show();
    void hide();

    const std::shared_ptr<platform::Group>& getView() const { return view_; }
    platform::Point getPosition() const;
    platform::Point getScale() const;
    void setScale(double sx, double sy);

    void setClampingBounds(double x, double y, double width, double height);
    // Keeps a camera position within the bounds; without bounds the position is unchanged.
    platform::Point clampPosition(double x, double y, const std::optional<CameraBounds>& bounds) const;
    // The camera position that brings the point (by default the camera group's own centre) to the screen
    // centre.
    platform::Point calculateViewpoint(std::optional<double> x = std::nullopt,
                                       std::optional<double> y = std::nullopt) const;
    // Places the camera at the viewpoint of the point, rounded down, clamped when bounds are set.
    void setPosition(double x, double y);

    // `update` follows the object: it centres the camera on its position plus the offset, then places the
    // layers.
    void setFocus(const std::shared_ptr<platform::DisplayObject>& object, platform::Point offset = {});
    void update();
    void updateParallaxPositions();

    // Cancels a running camera animation and animates the camera group; x and y are given in unscaled units.
    platform::TransitionHandle transitionTo(platform::TransitionParams params);
    // Drags the camera group with a touch.
    void drag(const platform::TouchEvent& event);

    platform::Size getContentSize() const;
    void setContentSize(double width, double height);
    // The world point drawn at the screen point; `centred` adds half the screen size.
    platform::Point convertScreenToWorldPosition(double x, double y, bool centred = false) const;

    // Cancels the animation and removes the camera group with every layer.
    void cleanUp();

  private:
    struct Layer {
        std::string name;
        std::shared_ptr<platform::Group> group;
        double factor = 1;
    };
    const Layer* findLayer(const std::string& name) const;
    void clampToBounds();

    const platform::Stage& stage_;
    platform::Transitions& transitions_;
    std::shared_ptr<platform::Group> view_;
    std::vector<Layer> layers_;
    std::optional<CameraBounds> bounds_;
    std::optional<platform::Size> contentSize_;
    std::weak_ptr<platform::DisplayObject> focus_;
    platform::Point focusOffset_;
    std::optional<platform::Point> dragOffset_;
    platform::TransitionHandle animation_;
};

}  // namespace cls::utils
