#pragma once
// The classes: creation with what a new class receives (its constraints, its level found from its
// name, the history of a past class of the same name, its links to the grading periods and the
// staff, the availability and subject constraints of the reserved class), renaming, every setter
// of the class and of its timetable constraints (bounded by the grid), and the deletion with the
// whole cascade of what refers to the class, each step through its owner's service.

#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

class TXiClasse;

class TServiceClasse : public TServiceBrivel, public virtual IServiceClasse {
    TLX_CLASS(TServiceClasse, TServiceBrivel)
    TLX_INTERFACES(IServiceClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) override;
    void CreerInfosCompletAvecContraintes(const String& ANom, const String& AInfos, uint32_t AEffectif,
                                          uint32_t ANumeroCalendrierPreferentiel, uint32_t ANumeroNiveau,
                                          uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2,
                                          uint32_t ANumeroDivisionGEP, const String& ANomDivisionGEP,
                                          uint32_t ANumeroEtablissementBase, TColor ACouleur,
                                          TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation,
                                          uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroClasse, const String& ANom) override;
    void ModifierInfos(uint32_t ANumeroClasse, const String& AInfos) override;
    ComPtr<IResultat> ModifierInfosTableau(std::span<const uint32_t> ATableauClasses, const String& AInfos,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) override;
    ComPtr<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauClasses, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) override;
    ComPtr<IResultat> ModifierTravailEnDemiJourneeTableau(std::span<const uint32_t> ATableauClasses,
                                                          bool ATravailEnDemiJournee,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) override;
    ComPtr<IResultat> ModifierMaxHeuresParJourTableau(std::span<const uint32_t> ATableauClasses,
                                                      uint32_t AMaxHeuresParJour,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) override;
    ComPtr<IResultat> ModifierMaxHeuresMatinTableau(std::span<const uint32_t> ATableauClasses, uint32_t AMaxHeuresMatin,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) override;
    ComPtr<IResultat> ModifierMaxHeuresApresMidiTableau(std::span<const uint32_t> ATableauClasses,
                                                        uint32_t AMaxHeuresApresMidi,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) override;
    ComPtr<IResultat> ModifierMaxMatinsTravaillesTableau(std::span<const uint32_t> ATableauClasses,
                                                         uint32_t AMaxMatinsTravailles,
                                                         TypeOptionOperationTableau AOption) override;
    void ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse, uint32_t AMaxApresMidisTravailles) override;
    ComPtr<IResultat> ModifierMaxApresMidisTravaillesTableau(std::span<const uint32_t> ATableauClasses,
                                                             uint32_t AMaxApresMidisTravailles,
                                                             TypeOptionOperationTableau AOption) override;
    void ModifierCalendrierPreferentiel(uint32_t ANumeroClasse, uint32_t ANumeroCalendrierPreferentiel) override;
    ComPtr<IResultat> ModifierCalendrierPreferentielTableau(std::span<const uint32_t> ATableauClasses,
                                                            uint32_t ANumeroCalendrierPreferentiel,
                                                            TypeOptionOperationTableau AOption) override;
    void ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) override;
    ComPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroNiveau,
                                            bool AAvecRepercutionSurGroupe, TypeOptionOperationTableau AOption) override;
    void ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) override;
    ComPtr<IResultat> ModifierProfPrincipalTableau(std::span<const uint32_t> ATableauClasses,
                                                   uint32_t ANumeroProfPrincipal,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) override;
    ComPtr<IResultat> ModifierProfPrincipal2Tableau(std::span<const uint32_t> ATableauClasses,
                                                    uint32_t ANumeroProfPrincipal2,
                                                    TypeOptionOperationTableau AOption) override;
    void AffecterProfsPrincipaux(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal,
                                 uint32_t ANumeroProfPrincipal2) override;
    void ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP, bool AUpdateNomDivisionGEP) override;
    void ModifierNomDivisionGEP(uint32_t ANumeroClasse, const String& ANomDivisionGEP) override;
    void ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissementBase) override;
    ComPtr<IResultat> ModifierEtablissementTableau(std::span<const uint32_t> ATableauClasses,
                                                   uint32_t ANumeroEtablissementBase,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) override;
    ComPtr<IResultat> ModifierJoursEcourtesMatinTableau(std::span<const uint32_t> ATableauClasses,
                                                        uint32_t AJoursEcourtesMatin,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesMatin) override;
    ComPtr<IResultat> ModifierHeuresEcourteesMatinTableau(std::span<const uint32_t> ATableauClasses,
                                                          uint32_t AHeuresEcourteesMatin,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse, uint32_t AJoursEcourtesApresMidi) override;
    ComPtr<IResultat> ModifierJoursEcourtesApresMidiTableau(std::span<const uint32_t> ATableauClasses,
                                                            uint32_t AJoursEcourtesApresMidi,
                                                            TypeOptionOperationTableau AOption) override;
    void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesApresMidi) override;
    ComPtr<IResultat> ModifierHeuresEcourteesApresMidiTableau(std::span<const uint32_t> ATableauClasses,
                                                              uint32_t AHeuresEcourteesApresMidi,
                                                              TypeOptionOperationTableau AOption) override;
    void ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse, const TypeJoursSemaine& AJoursConcernes) override;
    ComPtr<IResultat> ModifierJoursConcernesDemiPensionTableau(std::span<const uint32_t> ATableauClasses,
                                                               const TypeJoursSemaine& AJoursConcernes,
                                                               TypeOptionOperationTableau AOption) override;
    void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse, const TypeJoursSemaine& AJoursConcernes,
                                                            bool AAjout) override;
    ComPtr<IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
        std::span<const uint32_t> ATableauClasses, const TypeJoursSemaine& AJoursConcernes, bool AAjout,
        TypeOptionOperationTableau AOption) override;
    void ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) override;
    ComPtr<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauClasses, TColor ACouleur,
                                             TypeOptionOperationTableau AOption) override;
    void AffecterContraintesInitiales(uint32_t ANumeroClasse) override;
    void ModifierGenreNotation(uint32_t ANumeroClasse, TypeGenreNotation AGenreNotation) override;
    ComPtr<IResultat> ModifierGenreNotationTableau(std::span<const uint32_t> ATableauClasses,
                                                   TypeGenreNotation AGenreNotation,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierAttributBulletinPersonnalise(uint32_t ANumeroClasse, bool ABulletinPersonnalise) override;
    void ModifierExamenScolaire(uint32_t ANumeroClasse, uint32_t ANumeroExamenScolaire) override;
    ComPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t> ATableauClasses,
                                                    uint32_t ANumeroExamenScolaire,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) override;
    ComPtr<IResultat> ModifierFiliereTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroFiliere,
                                             TypeOptionOperationTableau AOption) override;
    void ModifierDatesSaisieOrientations(uint32_t ANumeroClasse, const TypeSetDateSaisieOrientation& AEnsembleDates,
                                         const TDateTime& ADate) override;
    ComPtr<IResultat> ModifierDatesSaisieOrientationsTableau(std::span<const uint32_t> ATableauClasses,
                                                             const TypeSetDateSaisieOrientation& AEnsembleDates, const TDateTime& ADate,
                                                             TypeOptionOperationTableau AOption) override;
    void ModifierPublierSaisieOrientations(uint32_t ANumeroClasse, const TypeSetPublierSaisieOrientation& AEnsemblePublier,
                                           bool APublier) override;
    ComPtr<IResultat> ModifierPublierSaisieOrientationsTableau(std::span<const uint32_t> ATableauClasses,
                                                               const TypeSetPublierSaisieOrientation& AEnsemblePublier,
                                                               bool APublier, TypeOptionOperationTableau AOption) override;
    void ModifierAttributRelevePersonnalise(uint32_t ANumeroClasse, bool ARelevePersonnalise) override;
    ComPtr<IResultat> ModifierAttributRelevePersonnaliseTableau(std::span<const uint32_t> ATableauClasses,
                                                                bool ARelevePersonnalise,
                                                                TypeOptionOperationTableau AOption) override;
    void ModifierPublierBrevet(uint32_t ANumeroClasse, bool APublierBrevet) override;
    ComPtr<IResultat> ModifierPublierBrevetTableau(std::span<const uint32_t> ATableauClasses, bool APublierBrevet,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierDatePublierBrevet(uint32_t ANumeroClasse, const TDateTime& ADatePublierBrevet) override;
    ComPtr<IResultat> ModifierDatePublierBrevetTableau(std::span<const uint32_t> ATableauClasses,
                                                       const TDateTime& ADatePublierBrevet,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierPublierCompetence(uint32_t ANumeroClasse, bool APublierCompetence) override;
    void ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve) override;
    void ModifierSuffixePourGroupe(uint32_t ANumeroClasse, const String& ASuffixe) override;
    ComPtr<IResultat> ReInitialiserContraintesTableau(std::span<const uint32_t> ATableauClasses,
                                                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroClasse) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauClasses,
                                       TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // The level a class without one takes from its name: a predefined level the name stands for,
    // else the level labelled with the name's first character, else a new level of that character
    // in upper case (through the level service). 0 for an empty name.
    uint32_t NiveauDepuisNom(const String& ANom);
    // The default brevet publication date of a grading kind (0 for none).
    TDateTime DatePublierBrevetParDefaut(TypeGenreNotation AGenre) const;

private:
    TXiClasse* Table() const;
    TypeClasse Lire(uint32_t ANumeroClasse) const;
    uint32_t CreerClasse(TypeClasse& AClasse, bool ACreationClasseParDefaut);
    // The history of the past class named ANom (ignoring case and accents) handed to the class,
    // and the past class deleted; nothing when there is none.
    void ReprendreHistorique(const String& ANom, uint32_t ANumeroClasse);
    void SupprimerDependants(uint32_t ANumeroClasse, const TypeClasse& AClasse);
    // A plain field: checked, read, changed, written.
    void ModifierChamp(uint32_t ANumeroClasse, const std::function<void(TypeClasse&)>& AChangement);
    // A field of the class's constraint record, in one transaction ("Modification impossible"
    // when the class has none); AVerifier runs the modification check on class and record.
    void ModifierContrainte(uint32_t ANumeroClasse, bool AVerifier,
                            const std::function<void(TypeContraintesClasse&)>& AChangement);
    // The array form over the classes; AComptees: the successes are counted (most of the
    // class's array forms count none).
    ComPtr<IResultat> Tableau(std::span<const uint32_t> AClasses, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool AComptees, bool ASuppression = false);
};
