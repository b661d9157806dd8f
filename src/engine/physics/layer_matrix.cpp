/*
 * Builds a table that holds, for each layer, a bit mask of the layers it meets, and answers
 * lookups by number and by name. All layers meet at first, and the content's rules then take bits
 * away.
 */
#include "engine/physics/layer_matrix.h"

#include <array>
#include <map>
#include <string>

#include "engine/content/assets.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

/// What the content says of one layer.
struct LayerRule {
  int number = 0;
  LayerMask passes;
};

/// The layers by name.
struct LayerRules : Asset {
  std::map<std::string, LayerRule, std::less<>> layers;
};

/// The rules of this run, made to hold in both directions.
struct LayerMatrix {
  LayerMatrix() {
    met.fill(LayerMask::All());
    if (!rules) return;
    for (const auto& [name, rule] : rules->layers) {
      for (int other = 0; other < kLayerCount; ++other) {
        if (!rule.passes.Has(other)) continue;
        // Clears both directions, so the content need state a rule on one side only. If layer 3
        // passes 5, bit 5 goes from the mask of 3 and bit 3 from the mask of 5. A number outside
        // the table makes at() throw.
        met.at(static_cast<std::size_t>(rule.number)).bits &= ~LayerMask::Only(other).bits;
        met.at(static_cast<std::size_t>(other)).bits &= ~LayerMask::Only(rule.number).bits;
      }
    }
  }

  std::shared_ptr<LayerRules> rules = TryLoad<LayerRules>("Physics/Layers");
  std::array<LayerMask, kLayerCount> met;
};

}  // namespace

RECORD(LayerRule, FIELDS(number, passes));
RECORD(LayerRules, FIELDS(layers));
ASSET(LayerRules, LoadRecord<LayerRules>, ".layers.yaml");

LayerMask LayersMetBy(int layer) { return RunState<LayerMatrix>().met.at(static_cast<std::size_t>(layer)); }

int LayerNamed(std::string_view name) {
  const auto& rules = RunState<LayerMatrix>().rules;
  // Without the content no name is known, though every layer still meets every other.
  if (!rules) return -1;
  const auto found = rules->layers.find(name);
  return found == rules->layers.end() ? -1 : found->second.number;
}

}  // namespace engine
