#pragma once
// An ordered list of scene objects that it does not own; list order is draw order.
#include <cstddef>
#include <vector>

namespace vantor {

class SceneObject;

class ObjectRegistry {
public:
    void Append(SceneObject* object) { objects_.push_back(object); }
    // The first object in list order whose name equals `name` exactly; nullptr if none.
    SceneObject* Find(const char* name) const;
    // Removes every entry; the objects stay alive.
    void Clear() { objects_.clear(); }
    // Makes this list hold the entries of `other`, reusing its storage.
    void CopyFrom(const ObjectRegistry& other) { objects_.assign(other.objects_.begin(), other.objects_.end()); }
    // Makes room for `count` entries, so that later copies of lists up to that size allocate nothing.
    void Reserve(size_t count) { objects_.reserve(count); }

    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    SceneObject* operator[](size_t i) const { return objects_[i]; }
    std::vector<SceneObject*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<SceneObject*>::const_iterator end() const { return objects_.end(); }

private:
    std::vector<SceneObject*> objects_;
};

}  // namespace vantor
