/*
 * Turns a loaded model into scene objects with mesh renderers. The constructor builds in advance
 * one texture per image, one material per model material and one skeleton slot per node, and the
 * objects placed later point into these. Placing first empties the renderers that an earlier model
 * left on the root, then finds or creates an object per node, and lastly fills a renderer for each
 * node with a mesh. Nodes, objects and skeletons share one index throughout. The key registered at
 * the end leads from content to this code.
 */
#include "engine/content/content_node.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skeleton.h"
#include "engine/render/texture.h"
#include "engine/scene/object_builder.h"

namespace fennick {

/// Gives the `model` key its meaning, and keeps what all the objects made from one model share.
class ModelPlacer : public Asset {
public:
    static std::unique_ptr<ModelPlacer> Load(const std::string& address) {
        return std::make_unique<ModelPlacer>(*Assets::Load<Model>(address));
    }

    explicit ModelPlacer(const Model& model) : model(model) {
        for (const std::string& image : model.images) {
            // The count before the push is the image's own index, so the first image of `crate` is
            // named "0 of models/crate.glb".
            const std::string name = fmt::format("{} of models/{}.glb", textures.size(), model.address);
            // An image without bytes still takes a place, as a null, because materials look
            // textures up by image index.
            textures.push_back(image.empty() ? nullptr : Texture::FromFileBytes(image, name));
        }
        // The textures must exist by now, since each material takes a pointer to its own.
        for (const ModelMaterial& source : model.materials) materials.push_back(MakeMaterial(source));
        for (const ModelNode& node : model.nodes) {
            // A node without a skin gets a null, which keeps this list in step with the nodes. A
            // node with a skin must also have a mesh, as its index is used unchecked.
            skeletons.push_back(
                node.skin < 0 ? nullptr : std::make_unique<Skeleton>(*model.meshes[node.mesh], model.skins[node.skin]));
        }
    }

    /// On an object that has a model from its template, this one takes its place: nodes of the same name are reused,
    /// so whatever the template hung on them stays.
    void Place(SceneObject& root) const {
        // Only renderers made for this very root are emptied. One below it that belongs to another
        // object's model keeps its mesh. A renderer whose node returns in the new model is filled
        // again below; the others stay, with no mesh.
        for (const Ref<MeshRenderer>& earlier : root.FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
            if (earlier->modelRoot == &root) earlier->mesh = nullptr;
        }
        // A plain mesh sits on the root itself, and the list of one still matches node 0.
        const std::vector<Ref<SceneObject>> objects =
            IsOnePlainMesh() ? std::vector{Ref<SceneObject>(root)} : MakeNodes(root);
        for (size_t i = 0; i < objects.size(); ++i) {
            if (model.nodes[i].mesh < 0) continue;
            Ref<MeshRenderer> renderer = objects[i]->Find<MeshRenderer>();
            if (!renderer) renderer = objects[i]->Add<MeshRenderer>();
            renderer->modelRoot = root;
            Fill(*renderer, i, objects);
        }
    }

private:
    std::unique_ptr<Material> MakeMaterial(const ModelMaterial& source) const {
        auto material = std::make_unique<Material>();
        // `Fill` copies this name into the slot, where it outlives a change of material.
        material->address = source.name;
        material->color = FromLinear(source.baseColor);
        material->glow = source.glow;
        material->blend = source.blended ? Blend::Alpha : Blend::Opaque;
        material->twoSided = source.twoSided;
        if (source.image >= 0) material->texture = textures[source.image].get();
        return material;
    }

    // The root's transform belongs to the scene, so a node can merge into it only if its own
    // matrix is exactly the identity: a scale of 2 or any offset calls for a child object. Clips,
    // a skin or a second node rule it out too.
    bool IsOnePlainMesh() const {
        if (model.nodes.size() != 1 || !model.clips.empty()) return false;
        const ModelNode& node = model.nodes.front();
        return node.mesh >= 0 && node.skin < 0 && ComposeMatrix(node.position, node.rotation, node.scale) == Mat4(1);
    }

    std::vector<Ref<SceneObject>> MakeNodes(SceneObject& root) const {
        std::vector<Ref<SceneObject>> objects;
        for (const ModelNode& node : model.nodes) {
            // A parent must come before its children in the model's list, because its object is
            // looked up among those already made.
            SceneObject& parent = node.parent < 0 ? root : *objects[node.parent];
            Ref<SceneObject> object = parent.FindChild(node.name);
            if (!object) object = SceneObject::Create(node.name, parent);
            // A reused object also takes the model's transform, so whatever position, rotation or
            // scale it had is replaced.
            object->SetLocalPosition(node.position);
            object->SetLocalRotation(node.rotation);
            object->SetLocalScale(node.scale);
            objects.push_back(object);
        }
        return objects;
    }

    // Resets everything that the renderer takes from the model. Shape weights return to the mesh's
    // defaults, and colours, textures and other overrides set on the slots are dropped with them.
    void Fill(MeshRenderer& renderer, size_t nodeIndex, const std::vector<Ref<SceneObject>>& objects) const {
        const ModelNode& node = model.nodes[nodeIndex];
        Mesh& mesh = *model.meshes[node.mesh];
        renderer.mesh = mesh;
        renderer.model = model;
        renderer.shapeWeights = mesh.defaultShapeWeights;
        renderer.skeleton = skeletons[nodeIndex].get();
        renderer.bones.clear();
        if (node.skin >= 0) {
            // Bones follow the order of the skin's joints, which is also the order of the
            // skeleton's matrices and bounds. With joints 4 and 7, bone 1 is the object of node 7.
            for (const int joint : model.skins[node.skin].jointNodes) renderer.bones.push_back(objects[joint]);
        }
        renderer.slots.clear();
        for (const MeshPart& part : mesh.parts) {
            // A part without a material still gets a slot, with an empty name, so that slot and
            // part numbers agree.
            Material* material = part.material < 0 ? nullptr : materials[part.material].get();
            renderer.slots.push_back({.name = material ? material->address : "", .material = material});
        }
    }

    // Held by reference, as are the meshes and skins that the skeletons use, so the model has to
    // outlive this.
    const Model& model;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Material>> materials;
    /// By node.
    std::vector<std::unique_ptr<Skeleton>> skeletons;
};

// Nothing reads the flag: its initialiser runs at program start and adds the key.
[[maybe_unused]] static const bool kModelKeyAdded =
    ObjectBuilder::AddKey("model", [](SceneObject& object, const ContentNode& address) {
        Assets::Load<ModelPlacer>(address.AsText())->Place(object);
    });

}  // namespace fennick
