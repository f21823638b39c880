// The GL asset service keeps count of the textures and display lists it made, so that a data set loaded
// again can free the ones of the data it replaces.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "assets/GlAssetService.h"
#include "unit/HeadlessScreen.h"

namespace vantor {
namespace {

class GlAssetServiceTest : public testing::HeadlessTest {};

TEST_F(GlAssetServiceTest, NamesMadeAreHandedOverOnceAndReleased) {
    open({64, 64});
    test::MemoryData data;
    GlAssetService assets(settings.MultiTexture);
    const AssetResult texture = assets.loadTexture(TextureKind::Plain, "textures\\red.jpg");
    const AssetResult list = assets.loadGeometry("meshes\\ship.dat");
    assets.loadTexture(TextureKind::Plain, "textures\\none.jpg");  // makes nothing
    ASSERT_NE(texture.name, 0u);
    ASSERT_NE(list.name, 0u);
    const AssetNames made = assets.takeNamesMade();
    EXPECT_EQ(made.textures, std::vector<unsigned>{texture.name});
    EXPECT_EQ(made.lists, std::vector<unsigned>{list.name});
    EXPECT_TRUE(assets.takeNamesMade().textures.empty()) << "handed over once";
    EXPECT_TRUE(glIsTexture(texture.name));
    assets.release(made);
    EXPECT_FALSE(glIsTexture(texture.name));
    EXPECT_FALSE(glIsList(list.name));
}

}  // namespace
}  // namespace vantor
