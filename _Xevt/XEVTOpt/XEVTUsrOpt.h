#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "System/Registry.h"
#include "XEVTOpt/OptionRecords.h"
#include "XEVTOpt/XEVTOptionsUser.h"
#include "XEVTOpt/XEVTProfileManagerReactor.h"

// The user's options of one application: attributes that each hold parameters. Their shape and defaults come from the
// option descriptors, and the user's values from the registry, where each host profile has a key of its own.
//
// Numbers are turned into names in the current application context, which need not be the set's own; names are
// case-sensitive. Two cursors mark the current attribute and the current parameter in it. An operation that answers
// false leaves the records and its outputs as they were, and the cursors where its steps so far have put them.
// Failures of the registry are not reported. Everything runs on the host's thread.
class GZ_API XEVTUsrOpt {
 public:
  // Asks the application configuration's path-and-file lookup.
  virtual CString GetPathAndFile(CString& first, CString& second, std::int32_t number);
  virtual ~XEVTUsrOpt() = default;
  virtual const wchar_t* GetApplicationName() = 0;
  virtual const wchar_t* GetApplicationVersion() = 0;

  CString& GetProfileName() { return profileName_; }
  void SetProfileName(const wchar_t* name) { profileName_ = name; }
  // The host's current profile; when the host does not answer, its last answer, and null before any. The text is valid
  // until the next call on any option set.
  static const wchar_t* GetCurrentProfileName();

  static CString Att2Str(std::int32_t attribute);
  static CString Par2Str(std::int32_t parameter);

  // Puts both cursors on the first record.
  void ResetPrefAttributes();
  // Gives the current attribute's name and moves on. Past the end: false, and both cursors start again.
  bool EnumeratePrefAttrbutes(CString& name);
  // Gives the current parameter's name and moves on. Past the end: false, and the parameter cursor starts again.
  bool EnumerateCurrentAttrParameters(CString& name);
  // Makes the attribute current and gives its first parameter; EnumerateCurrentAttrParameters gives the others.
  bool EnumerateAttrParameters(const CString& attribute, CString& name);
  bool EnumerateAttrParameters(std::int32_t attribute, CString& name);

  // The attribute's first parameter becomes current too.
  bool SetCurrentAttribute(const CString& name);
  bool SetCurrentAttribute(std::int32_t attribute);
  bool SetAttr(std::int32_t attribute) { return SetCurrentAttribute(attribute); }
  bool SetCurrentParameter(const CString& name);
  bool SetCurrentParameter(std::int32_t parameter);

  // Values of any type, with the length as XEVT_PARAM counts it. Only the bytes that the length covers are copied.
  // Setting replaces the record's type, and refuses a length that XEVT_DATA cannot hold.
  bool GetCurrentValue(std::uint32_t& type, XEVT_DATA& data, std::uint32_t& length);
  bool SetCurrentValue(std::uint32_t type, XEVT_DATA data, std::uint32_t length);
  bool GetParameterValue(const CString& attribute, const CString& parameter, std::uint32_t& type, XEVT_DATA& data,
                         std::uint32_t& length);
  bool GetParameterValue(std::int32_t attribute, std::int32_t parameter, std::uint32_t& type, XEVT_DATA& data,
                         std::uint32_t& length);
  bool SetParameterValue(const CString& attribute, const CString& parameter, std::uint32_t type, XEVT_DATA data,
                         std::uint32_t length);
  bool SetParameterValue(std::int32_t attribute, std::int32_t parameter, std::uint32_t type, XEVT_DATA data,
                         std::uint32_t length);

  // A text is read from kTypeText only, an integer from any integer type. Setting makes the type kTypeText or
  // kTypeLong, and refuses a text of more than 1023 16-bit units.
  bool GetParameterValue(std::int32_t attribute, std::int32_t parameter, CString& text);
  bool GetParameterValue(std::int32_t attribute, std::int32_t parameter, std::int32_t& value);
  bool SetParameterValue(std::int32_t attribute, std::int32_t parameter, const CString& text);
  bool SetParameterValue(std::int32_t attribute, std::int32_t parameter, std::int32_t value);

  // The same, within the current attribute.
  bool GetVal(std::int32_t parameter, CString& text);
  bool GetVal(std::int32_t parameter, std::int32_t& value);
  bool SetVal(std::int32_t parameter, const CString& text);
  // A language also goes to the other three applications, whose option sets are then saved. This set is not.
  bool SetVal(std::int32_t parameter, std::int32_t value);

  // Rebuilds the working and the saved attributes from the descriptors of the current context. When the descriptor
  // database fails, the records built so far remain.
  void GetDefaults();
  // Empties both.
  void ResetAttrVect();
  // Copy the working attributes to the saved ones, and back.
  void SaveAttrVect() { Copy(saved_, working_); }
  void RestoreAttrVect() { Copy(working_, saved_); }

  // The path that a profile's name is appended to, below HKEY_CURRENT_USER.
  CString GetMainPathToProfile();
  // Null stands for the host's current profile. Loading lays the stored values over the working ones, and sets the
  // profile name. Saving writes every value.
  void LoadProfile(const wchar_t* profile);
  void SaveProfile(const wchar_t* profile);
  // Deletes the keys of the profiles that the host does not have.
  void CleanUnusedProfiles();
  static std::uint32_t ConvertToRegTyp(std::uint32_t type);

  // Users are not owned. One that is registered already stays as it is.
  void Register(XEVTOptionsUser* user);
  void Unregister(XEVTOptionsUser* user);
  // In the order of registration.
  void ReinitRegisteredUsers();

 protected:
  XEVTUsrOpt() = default;
  XEVTUsrOpt(const XEVTUsrOpt&) = default;
  XEVTUsrOpt& operator=(const XEVTUsrOpt&) = default;

  // For the constructors of subclasses: the defaults of that context, and the host's current profile over them.
  void LoadInContext(XEVTCONTEXT_TYPE context);

 private:
  friend class XEVTProfileManagerReactor;

  // Record by record, wherever both have one at the same position.
  static void Copy(std::vector<XEVT_ATTR>& destination, const std::vector<XEVT_ATTR>& source);

  // Null when a cursor is past the end.
  XEVT_ATTR* CurrentAttribute();
  XEVT_PARAM* CurrentParameter();
  bool SetInteger(std::int32_t parameter, std::int32_t value);

  // Makes the profile's key when it is missing. The caller closes it.
  bool GetRegistryKey(const wchar_t* profile, HKEY& key, CString& path);
  void GetAttributes(const wchar_t* path);
  void SetAttributes(const wchar_t* path);

  ProfileSubscription subscription_;
  std::vector<XEVT_ATTR> working_;
  std::vector<XEVT_ATTR> saved_;  // Always of the same shape as working_.
  std::size_t attributeCursor_ = 0;
  std::size_t parameterCursor_ = 0;
  std::vector<XEVTOptionsUser*> users_;
  CString profileName_;
};
