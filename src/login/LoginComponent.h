#pragma once

#include "services/copy/CopyProvider.h"

namespace vindemar {

struct OrvelError;

/// Anything that takes the source of its texts.
class CopyReceiver {
public:
    virtual ~CopyReceiver() = default;
    virtual void setCopyProvider(const CopyProvider* provider) = 0;
};

/// What the rest of the player sees of a login screen. It raises login and add-user requests as
/// `LoginEvent`s.
class LoginComponent : public CopyReceiver {
public:
    virtual void showInvalidLogin(const OrvelError& error) = 0;
    virtual void setLicencee(const QString& name) = 0;
    virtual void setLoginOption(double option) = 0;
    virtual void setSelfRegister(double bits) = 0;
    virtual void setVerified(double verified) = 0;
    virtual void clearData() = 0;
    virtual void setProductVersion(const QString& version) = 0;
    virtual QString getProductVersion() const = 0;
    virtual void setProductCode(const QString& code) = 0;
    virtual void setState(const QString& state) = 0;
    virtual void setNoAccount(bool noAccount) = 0;
    virtual void setPlatformTablet(bool isTablet) = 0;
    virtual void setPlatformiPad(bool isiPad) = 0;
    virtual void setPlatformAndroid(bool isAndroid) = 0;
};

} // namespace vindemar
