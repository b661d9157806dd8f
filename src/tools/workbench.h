#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/class_info.h"
#include "engine/core/component.h"

namespace tools {

/// One scene or template, opened in a world in edit mode. Every mistake throws, with one line of text.
class Workbench {
 public:
  static const char* const kStepsHelp;

  /// `name` is a file, or the content path of a template or scene.
  explicit Workbench(const std::string& name);

  /// Carries out a step such as "run Roads:SplineConnector.ConnectSplines", and gives what it prints.
  std::string Do(std::string_view step);
  /// Replaces the file in one move, once the text has been seen to load. No path means the opened file.
  void Save(std::filesystem::path path = {}) const;

 private:
  /// A field or action of one component, from "Path:Class.member".
  struct Member {
    engine::Component& component;
    std::string name;
  };

  engine::Entity& Find(const std::string& address) const;
  engine::Object& FindObject(const std::string& path) const;
  Member FindMember(const std::string& address) const;

  std::string List(const std::string& path, const std::string&);
  std::string Add(const std::string& path, const std::string& className);
  std::string Remove(const std::string& address, const std::string&);
  std::string Get(const std::string& address, const std::string&);
  std::string Set(const std::string& address, const std::string& value);
  std::string Run(const std::string& address, const std::string& value);
  std::string Step(const std::string&, const std::string&);
  std::string PrintMesh(const std::string& path, const std::string&);
  std::string FindAssets(const std::string& filter, const std::string& word);

  std::filesystem::path file_;
  std::string title_;
  bool hasParameters_ = false;
  engine::Ref<engine::Object> root_;
};

}  // namespace tools
