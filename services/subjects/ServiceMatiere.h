#pragma once
// The subjects of a school base: created with a subject group proposed from the label, their
// code, labels, colour, head count per group, discipline, group and flags set, and deleted
// with everything that names them. A change of discipline or of head count carries over to
// the links that still had the old value; a change of group moves the level links and the
// pupils' group links; a deletion hands every dependant to its owner's service in a fixed
// order, in one transaction. The default subject (empty label and code) takes the place of a
// deleted one wherever a reference must remain, and is itself neither modified nor deleted.

#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"
#include "services/subjects/DictionnaireMatieres.h"

class TNetBase;

class TServiceMatiere : public TServiceBrivel, public virtual IServiceMatiere {
    TLX_CLASS(TServiceMatiere, TServiceBrivel)
    TLX_INTERFACES(IServiceMatiere)
public:
    // AFichierDictionnaire: the school's file of subjects, beside the executable by default.
    TServiceMatiere(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiBrv* ABase,
                    String AFichierDictionnaire = CheminFichierDictionnaireMatieres());
    void DeclarerProxies() override;

    void CreerSurModele(TypeMatiere& AMatiere, bool AAvecInitContraintes, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, const String& ACode, uint32_t ANumeroMetaMatiere, TColor ACouleur,
               bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroMatiere, const String& ACode) override;
    void ModifierLibelle(uint32_t ANumeroMatiere, const String& ALibelle) override;
    void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const String& ACode, const String& ALibelle) override;
    void ModifierLibelleLong(uint32_t ANumeroMatiere, const String& ALibelleLong) override;
    void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) override;
    ComPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauMatieres, TColor ACouleurMatiere,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) override;
    ComPtr<IResultat> ModifierEffectifParGroupeTableau(std::span<const uint32_t> ATableauMatieres,
                                                       uint32_t AEffectifParGroupe,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) override;
    ComPtr<IResultat> ModifierDisciplineTableau(std::span<const uint32_t> ATableauMatieres, uint32_t ANumeroDiscipline,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) override;
    ComPtr<IResultat> ModifierMetaMatiereTableau(std::span<const uint32_t> ATableauMatieres,
                                                 uint32_t ANumeroMetaMatiere,
                                                 TypeOptionOperationTableau AOption) override;
    void AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere, TColor ACouleurAAffecter) override;
    void ModifierEstSpecialite(uint32_t ANumeroMatiere, bool AEstSpecialite) override;
    ComPtr<IResultat> ModifierEstSpecialiteTableau(std::span<const uint32_t> ATableauMatieres, bool AEstSpecialite,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) override;
    ComPtr<IResultat> ModifierEstLVETableau(std::span<const uint32_t> ATableauMatieres, bool AEstLVE,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroMatiere) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieres,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    const TDictionnaireMatieres& Dictionnaire() const { return FDictMatieres; }

private:
    TypeMatiere Lire(uint32_t ANumeroMatiere) const;
    // The subject's row after the modification check (the default subject refused).
    TypeMatiere LireModifiable(uint32_t ANumeroMatiere);
    void Ecrire(uint32_t ANumeroMatiere, const TypeMatiere& AMatiere);
    // Reads the row, lets AChangement set its fields and writes it back.
    void Changer(uint32_t ANumeroMatiere, const std::function<void(TypeMatiere&)>& AChangement);
    // The group labelled ALibelle (ignoring case; accents too when AApproche), created when none.
    uint32_t MetaMatiereDeLibelle(const String& ALibelle, bool AApproche);
    // The pupils of the school exams of AMetaMatiere get a group link for the subject.
    void LierElevesDesExamens(uint32_t ANumeroMatiere, uint32_t AMetaMatiere);
    // The pillar service told of a change of the foreign-language flag, when the subject is taught.
    void SignalerChangementLVE(uint32_t ANumeroMatiere, bool AAncien, bool ANouveau);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              bool ASuppression, const std::function<void(uint32_t)>& AOperation);

    TDictionnaireMatieres FDictMatieres;
};
