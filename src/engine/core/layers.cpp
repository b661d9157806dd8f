/*
 * Converts sets of layers between their written forms and a mask with one bit for each layer.
 */
#include "engine/core/layers.h"

namespace engine {

int ReadLayer(const Data& data) {
  const int layer = data.AsInt();
  // LayerMask::Only shifts 1u by this number, and a shift by 32 or more is undefined.
  if (layer < 0 || layer >= kLayerCount) data.Fail("a layer is a number from 0 to 31");
  return layer;
}

LayerMask LayerMask::FromData(const Data& data) {
  if (data.IsText() && data.AsText() == "all") return All();
  if (data.IsNumber() || data.IsText()) return Only(ReadLayer(data));
  if (data.IsMap()) {
    data.AllowOnly({"except"});
    // `{except: [0, 2]}` clears bits 0 and 2; without the key, null reads as no layers and `{}`
    // means all.
    return {~FromData(data["except"]).bits};
  }
  LayerMask mask;
  for (const Data& layer : data.Items()) mask.bits |= Only(ReadLayer(layer)).bits;
  return mask;
}

Data LayerMask::ToData() const {
  if (*this == All()) return "all";
  Data layers = Data::List();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (Has(layer)) layers.Add(layer);
  }
  return layers;
}

}  // namespace engine
