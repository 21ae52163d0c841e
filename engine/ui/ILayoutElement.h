#pragma once
// What a UI object tells the layout about its size: minimum, preferred and flexible (share of spare room) sizes
// per axis. Images, texts and layout groups implement it; a layout group asks its children through LayoutUtility.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return 0.0f; }
    // Negative: no opinion.
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority answers.
    virtual int layoutPriority() const { return 0; }
};

} // namespace engine
