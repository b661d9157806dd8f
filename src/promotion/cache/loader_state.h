#pragma once

namespace PromotSystem {

enum class PromotResourceInfoLoaderState {
  None,
  InRequesting,
  Success,
  Failed,
  DelayInRequesting,  // waiting for its turn, or for its delay to pass
};

inline bool IsUnderWay(PromotResourceInfoLoaderState state) {
  return state == PromotResourceInfoLoaderState::InRequesting ||
         state == PromotResourceInfoLoaderState::DelayInRequesting;
}

}  // namespace PromotSystem
