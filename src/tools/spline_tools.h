#pragma once

#include <string>
#include <vector>

#include "engine/spline/spline.h"

namespace tools {

using Splines = std::vector<engine::Ref<engine::Spline>>;

/// Which end of one spline meets which end of the other.
enum class SplineConnectorType { LastConnectFirst, FirstConnectFirst, LastConnectLast };

/// Joins splines whose ends meet.
class SplineConnector : public engine::Component {
 public:
  float connectMaxOffset = 0.5f;  ///< ends meet when they are nearer than this
  bool ignoreHeighOffset = true;
  bool combineTheTwoConnectPointToOnePoint = true;
  SplineConnectorType targetConnectType = SplineConnectorType::LastConnectFirst;
  Splines sourceSplineList;  ///< an absorbed spline leaves it
  Splines resultSplineList;

  void ConnectSplines();
  engine::Ref<engine::Spline> SearchConnectableSpline(engine::Spline& target, const Splines& list,
                                                      SplineConnectorType type) const;
  static void AddConnectSpline(engine::Spline& target, const engine::Ref<engine::Spline>& addition,
                               bool ignoreFirstPoint, SplineConnectorType type);

 private:
  void OnReset() override;
};

/// Thins out or fills in the control points of splines.
class SplineSegmentManager : public engine::Component {
 public:
  float maxAngleOffset = 1;  ///< a point that bends the path no more than this may go
  float minDistance = 10;
  float maxDistance = 0;
  Splines results;

  void DecreaseSegmentCount();
  void IncreaseSegmentCount();
  void CullSegment(const engine::Ref<engine::Spline>& spline) const;
  void AddSegment(const engine::Ref<engine::Spline>& spline) const;

 private:
  void OnReset() override { results = object->GetAllInChildren<engine::Spline>(); }
};

/// Finds the control point nearest to a position.
class SplineCustom : public engine::Component {
 public:
  engine::Vec3 paintedPosition{-10000000, 0, 0};
  engine::Ref<engine::Spline> targetSpline;
  engine::Ref<engine::Object> nearstPoint;
  float minDistance = 0;
  engine::Vec3 distanceVector3;  ///< to the point that was looked at last
  engine::Ref<engine::Object> temptransform;

  void CheckNearestPoint();

 private:
  void OnReset() override { targetSpline = Get<engine::Spline>(); }
};

/// Collects the splines below a root whose parent's name holds a word.
class SplineSelector : public engine::Component {
 public:
  engine::Ref<engine::Object> root;
  std::string parentKeyStr;
  Splines childrenSpline;
  Splines cloneSplineList;
  engine::Interpolation interpolationType = engine::Interpolation::Linear;

  void SearchChildrenSpline();
  void SearchChildrenSpline(const engine::Object& target, Splines& found) const;
};

}  // namespace tools
