#pragma once

#include "services/records/Content.h"
#include "services/records/User.h"

namespace vindemar {

/// A customer of the service, such as a school.
struct Account : Reportable {
    QString uid() const override { return "account" + id(); }
    /// The titles, which get no parent.
    QList<ReportablePtr> children() const override { return {titles().begin(), titles().end()}; }
    void setChildren(const QList<ReportablePtr>& children) override
    {
        titles = recordsOfClass<content::Title>(children);
    }

    /// The first title with this product code, or for 0 the first of all, which is the one in use.
    content::TitlePtr getTitle(double productCode = 0) const;
    /// Whether the account's learners log in with a password.
    bool isVerified() const { return verified() == 1; }

    Field<QString> name{this, "name"};
    Field<QString> prefix{this, "prefix"};
    Field<double> tacStatus{this, "tacStatus"};
    Field<double> accountStatus{this, "accountStatus"};
    Field<double> accountType{this, "accountType"};
    Field<double> customerType{this, "customerType"};
    Field<QString> invoiceNumber{this, "invoiceNumber"};
    Field<double> resellerCode{this, "resellerCode"};
    Field<QString> reference{this, "reference"};
    Field<QString> logo{this, "logo"};
    Field<bool> selfHost{this, "selfHost"};
    /// `Config`'s LOGIN_BY_ bits.
    Field<double> loginOption{this, "loginOption"};
    Field<QString> selfHostDomain{this, "selfHostDomain"};
    Field<bool> optOutEmails{this, "optOutEmails"};
    Field<QString> optOutEmailDate{this, "optOutEmailDate"};
    Field<double> verified{this, "verified"};
    /// `Config`'s SELF_REGISTER_ bits. With any of them set, an unknown learner may register.
    Field<double> selfRegister{this, "selfRegister"};
    Field<QString> languageCode{this, "languageCode"};
    Field<UserPtr> adminUser{this, "adminUser"};
    Field<QList<content::TitlePtr>> titles{this, "titles"};
    /// Objects of a "licenceKey" and a "licenceValue".
    Field<QList<amf::Value>> licenceAttributes{this, "licenceAttributes"};
};

using AccountPtr = std::shared_ptr<Account>;

} // namespace vindemar
