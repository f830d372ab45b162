#pragma once
// The options of one verification run: what the run may do (correct, stop at the first
// problem...) and the stop request that its checks raise and test. The set of options is one
// byte, bit n for the option of ordinal n.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"

enum TypeOptionVerification : uint8_t {
    OV_AvecCorrection,
    OV_ArretSurErreur,
    OV_AvecMessage,
    OV_InvocationManuelle,
    OV_FinDeLecture
};
TLX_ENUM(TypeOptionVerification, OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage, OV_InvocationManuelle,
         OV_FinDeLecture)
using TypeOptionsVerification = TSet<TypeOptionVerification>;

struct IOptionsVerification : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{54D36AA6-CA43-401D-A86B-3360684C3DB6}");
    virtual TypeOptionsVerification GetOptions() = 0;
    virtual bool GetArretDemande() = 0;
    // Answers the options object itself.
    virtual ComPtr<IOptionsVerification> SetArretDemande(bool AArretDemande) = 0;
};

// The option set given at creation and a stop request, False at creation. Reference-counted.
class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
    TLX_CLASS(TImplOptionsVerification, TObjetInterfacable)
    TLX_INTERFACES(IOptionsVerification)
public:
    explicit TImplOptionsVerification(TypeOptionsVerification AOptions)
        : TObjetInterfacable(true), FOptions(AOptions) {}

    TypeOptionsVerification GetOptions() override { return FOptions; }
    bool GetArretDemande() override { return FArretDemande; }
    ComPtr<IOptionsVerification> SetArretDemande(bool AArretDemande) override;

    bool Contient(TypeOptionVerification AOption) const { return FOptions.Contains(AOption); }

private:
    TypeOptionsVerification FOptions;
    bool FArretDemande = false;
};

ComPtr<IOptionsVerification> CreerOptionsVerification(TypeOptionsVerification AOptions);

// The options that the rules of one table share during one check.
class TOptionsVerificationArticle : public TImplOptionsVerification {
    TLX_CLASS(TOptionsVerificationArticle, TImplOptionsVerification)
public:
    using TImplOptionsVerification::TImplOptionsVerification;

    // Corrections made of the article by the current rule.
    int32_t NombreCorrections = 0;
    // The rule may test and correct the article again; a rule that cannot correct clears it.
    bool Continuer = true;
    // Cleared by a rule: the remaining articles of the table are not checked.
    bool ContinuerArticles = true;
};

class TChaineVerification : public TClasseNonInstanciable {
    TLX_CLASS(TChaineVerification, TClasseNonInstanciable)
public:
    // The option's identifier; "Inconnu" for a value outside the enumeration.
    static String StrOptionVerification(TypeOptionVerification AOption);
    // "[OV_AvecCorrection..OV_AvecMessage,OV_FinDeLecture]": the members in ascending order,
    // a run of two or more consecutive members as its first and last names.
    static String StrOptionsVerification(TypeOptionsVerification AOptions);
};
