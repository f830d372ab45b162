#pragma once
// The corrections applied while a user base of an older version is read: the rights of groups,
// the name of the single profile, and users that older versions made and this one no longer
// keeps. The stored base holds them (may be none); the stored tables call them row by row, the
// stored base once the file is read. The version source is the stored base's information
// (IInfosNetBase::GetVersionEcriture: the version of the file read).

#include "data/persistence/NetDonnee.h"
#include "users/TypesUtilisateurs.h"

class TBaseXiUtilisateurs;

struct IInterventionsBaseUtilisateurs : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{9D4E2A71-5C3B-4F08-B6A1-7E2C9F054B3D}");
    // An administrators' group gets its full rights.
    virtual void InitialiserDroitsGroupeAdministrateur(IInfosNetBase* ASourceVersion,
                                                       TypeGroupeUtilisateurs& AGroupe) = 0;
    // Another group's rights, read from an older version, are converted.
    virtual void ConvertirDroitsGroupe(IInfosNetBase* ASourceVersion, TypeGroupeUtilisateurs& AGroupe) = 0;
    virtual void ConvertirProfilServeur(const TypeVersion& AVersion, TypeProfilServeur& AProfil) = 0;
    virtual void ApresLectureBase(const TypeVersion& AVersion) = 0;
};

// Keeps the user base; the four corrections do nothing here.
class TInterventionsBaseUtilisateurs : public TObjetInterfacable, public virtual IInterventionsBaseUtilisateurs {
    TLX_CLASS(TInterventionsBaseUtilisateurs, TObjetInterfacable)
    TLX_INTERFACES(IInterventionsBaseUtilisateurs)
public:
    // Reference-counted.
    explicit TInterventionsBaseUtilisateurs(TBaseXiUtilisateurs* ABaseXi)
        : TObjetInterfacable(true), FBaseXi(ABaseXi) {}

    void InitialiserDroitsGroupeAdministrateur(IInfosNetBase*, TypeGroupeUtilisateurs&) override {}
    void ConvertirDroitsGroupe(IInfosNetBase*, TypeGroupeUtilisateurs&) override {}
    void ConvertirProfilServeur(const TypeVersion&, TypeProfilServeur&) override {}
    void ApresLectureBase(const TypeVersion&) override {}

    TBaseXiUtilisateurs* BaseXi() const { return FBaseXi; }

private:
    TBaseXiUtilisateurs* FBaseXi;
};
