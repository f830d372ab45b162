#pragma once
// Which pupils belong to a class, a class part or a group between two dates, and the
// converse. Class and part memberships are dated pupil-resource links (both days included); a
// group has no links of its own: its pupils are those of its components.
//
// Parts and groups of variable membership (GAEV: a part of a GAEV partition; a group with such
// a part among its components, or without components and kept up to date by the timetable)
// are answered by the membership kind the caller gives:
//
//     0 (or any other value)  every part and group as stored
//     1                       GAEV parts and groups left out
//     2                       a GAEV part or group answered through its class(es)
//     3                       only GAEV parts and groups
//
// Classes are never filtered by the kind. Every ...SurLAnnee operation runs over the school
// year's dates, every ...ALaDate over one date.

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/ListeIntervalDateTime.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "queries/frame/CadreRequetes.h"

#include <span>
#include <unordered_map>
#include <vector>

class TParametresAnnee;
class TXiClasse;
class TXiEleve;
struct TypeEleve;
class TXiEtablissementBase;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPeriodeNotation;
class TXiRelationEleveJeuCoefficient;
class TXiRelationGroupeComposante;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPersonnelRessource;
class TXiRelationRessourceEleve;
struct TypeRelationRessourceEleve;

class TRequetesEleve : public TRequetesXi {
    TLX_CLASS(TRequetesEleve, TRequetesXi)
public:
    // Later than any real date.
    static constexpr double ToutTemps = 9223372036854775808.0;

    // The marking periods, the pupils' coefficient sets, the levels' marking periods and the
    // staff's resources are kept for the operations that will read them (none yet); they may
    // be null.
    TRequetesEleve(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiEleve* AEleves,
                   TXiEtablissementBase* AEtablissements, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                   TXiPeriodeNotation* APeriodesNotation, TXiRelationEleveJeuCoefficient* AJeuxCoefficients,
                   TXiRelationGroupeComposante* AComposantes,
                   TXiRelationNiveauPeriodeNotation* ANiveauxPeriodes,
                   TXiRelationPersonnelRessource* APersonnelRessources, TXiRelationRessourceEleve* ALiens)
        : FAnnee(AAnnee), FClasses(AClasses), FEleves(AEleves), FEtablissements(AEtablissements),
          FGroupes(AGroupes), FParties(AParties), FPeriodesNotation(APeriodesNotation),
          FJeuxCoefficients(AJeuxCoefficients), FComposantes(AComposantes),
          FNiveauxPeriodes(ANiveauxPeriodes), FPersonnelRessources(APersonnelRessources), FLiens(ALiens) {}

    bool EstPartieGAEV(uint32_t APartie) const;
    bool EstGroupeGAEV(uint32_t AGroupe) const;

    // Pupils of a resource. A genre other than a group, class or part leaves AEleves as it is.
    void ElevesDeLaRessource(TypeEnsembleCardinal& AEleves, TypeGenreRessource AGenre, uint32_t ARessource,
                             TDateTime AD1, TDateTime AD2, uint8_t AGenreAppartenance);
    void ElevesDeLaRessourceSurLAnnee(TypeEnsembleCardinal& AEleves, TypeGenreRessource AGenre,
                                      uint32_t ARessource, uint8_t AGenreAppartenance);
    TypeEnsembleCardinal ElevesDuGroupe(uint32_t AGroupe, uint8_t AGenreAppartenance, TDateTime AD1,
                                        TDateTime AD2);
    // With APeriodeEntiere, only the pupils in the class for the whole period.
    TypeEnsembleCardinal ElevesDeLaClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime AD1,
                                          TDateTime AD2);
    TypeEnsembleCardinal ElevesDeLaClasseALaDate(uint32_t AClasse, TDateTime ADate) {
        return ElevesDeLaClasse(AClasse, false, ADate, ADate);
    }
    TypeEnsembleCardinal ElevesDeLaPartie(uint32_t APartie, uint8_t AGenreAppartenance, TDateTime AD1,
                                          TDateTime AD2);
    TypeEnsembleCardinal ElevesDeLaPartieALaDate(uint32_t APartie, uint8_t AGenreAppartenance,
                                                 TDateTime ADate) {
        return ElevesDeLaPartie(APartie, AGenreAppartenance, ADate, ADate);
    }
    int32_t NombreElevesDeLaPartie(uint32_t APartie, uint8_t AGenreAppartenance, TDateTime AD1,
                                   TDateTime AD2) {
        return ElevesDeLaPartie(APartie, AGenreAppartenance, AD1, AD2).Count();
    }
    TypeEnsembleCardinal ElevesDeDerniereClasse(uint32_t AClasse, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal ElevesDeDerniereClasseSurLAnnee(uint32_t AClasse);
    TypeEnsembleCardinal ElevesDeLaClasseDansLeGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime AD1,
                                                      TDateTime AD2);
    TypeEnsembleCardinal ElevesDeLaClasseDansLeGroupeSurLAnnee(uint32_t AClasse, uint32_t AGroupe);
    TypeEnsembleCardinal ElevesDeLaClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine);
    TypeEnsembleCardinal ElevesAffectesALaClasseSurDomaine(uint32_t AClasse, const TypeDomaine& ADomaine,
                                                           TDateTime ADate);
    bool ElevesTousDansLaRessourceALaDate(std::span<const uint32_t> AEleves, uint32_t ARessource,
                                          TypeGenreRessource AGenre, TDateTime ADate);

    // Resources of a pupil. A genre other than a group, class or part leaves ARessources as it is.
    void RessourcesDeLEleve(TypeEnsembleCardinal& ARessources, TypeGenreRessource AGenre, uint32_t AEleve,
                            TDateTime AD1, TDateTime AD2, uint8_t AGenreAppartenance);
    TypeEnsembleCardinal ClassesDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal ClassesDeLEleveALaDate(uint32_t AEleve, TDateTime ADate) {
        return ClassesDeLEleve(AEleve, ADate, ADate);
    }
    TypeEnsembleCardinal ClassesDeLEleveSurLAnnee(uint32_t AEleve);
    TypeEnsembleCardinal PartiesDeClasseDeLEleve(uint32_t AEleve, uint8_t AGenreAppartenance, TDateTime AD1,
                                                 TDateTime AD2);
    TypeEnsembleCardinal PartiesDeClasseDeLEleveALaDate(uint32_t AEleve, uint8_t AGenreAppartenance,
                                                        TDateTime ADate) {
        return PartiesDeClasseDeLEleve(AEleve, AGenreAppartenance, ADate, ADate);
    }
    TypeEnsembleCardinal GroupesDeLEleve(uint32_t AEleve, uint8_t AGenreAppartenance, TDateTime AD1,
                                         TDateTime AD2);
    TypeEnsembleCardinal GroupesDeLEleveSurLAnnee(uint32_t AEleve, uint8_t AGenreAppartenance);
    TypeEnsembleCardinal GroupesDeLEleveALaDate(uint32_t AEleve, uint8_t AGenreAppartenance,
                                                TDateTime ADate) {
        return GroupesDeLEleve(AEleve, AGenreAppartenance, ADate, ADate);
    }
    // The lowest class at the date; 0 when none.
    uint32_t ClasseDeLEleveALaDate(uint32_t AEleve, TDateTime ADate);
    // The class whose link ends last (the lowest number among those ending the same day); 0 when none.
    uint32_t DerniereClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
    uint32_t DerniereClasseDeLEleveSurLAnnee(uint32_t AEleve);
    // ToutTemps when none.
    TDateTime PremiereDateDeClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
    // 0 when none.
    TDateTime DerniereDateDeClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal RessourcesDesElevesDeLaRessource(TypeGenreRessource AGenreVoulu,
                                                          TypeGenreRessource AGenre, uint32_t ARessource,
                                                          TDateTime AD1, TDateTime AD2);
    // Groups: a set; other genres: the resource of every link, repeats kept, in the pupil's order.
    void RessourcesDeLEleveToutesDates(std::vector<uint32_t>& ARessources, uint32_t AEleve,
                                       TypeGenreRessource AGenre);
    bool EleveDeLEtablissementALaDate(uint32_t AEleve, uint32_t AEtablissement, TDateTime ADate,
                                      bool AParDefaut);

    // Periods and weeks of a pupil in a resource; AReduire clips each link to [AD1, AD2].
    TIntervalDatetimeDynArray PeriodesDeLEleveDansLaRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                              uint32_t ARessource, TDateTime AD1,
                                                              TDateTime AD2, bool AReduire);
    TIntervalDatetimeDynArray PeriodesDeLEleveDansLaClasse(uint32_t AEleve, uint32_t AClasse, TDateTime AD1,
                                                           TDateTime AD2, bool AReduire);
    TIntervalDatetimeDynArray PeriodesDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1,
                                                           TDateTime AD2, bool AReduire);
    TIntervalDatetimeDynArray PeriodesDeLEleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1,
                                                           TDateTime AD2, bool AReduire);
    bool BornesDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                                    bool AReduire, TDateTime& APremiere, TDateTime& ADerniere);
    // A genre other than a group, class or part leaves ADomaine as it is.
    void DomaineDeLEleveDansLaRessource(TypeDomaine& ADomaine, uint32_t AEleve, TypeGenreRessource AGenre,
                                        uint32_t ARessource, TDateTime AD1, TDateTime AD2, bool AReduire,
                                        uint8_t AGenreAppartenance);
    TypeDomaine DomaineDeLEleveDansLaClasse(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                                            bool AReduire);
    TypeDomaine DomaineDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                                            bool AReduire, uint8_t AGenreAppartenance);
    TypeDomaine DomaineDeLEleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1, TDateTime AD2,
                                            bool AReduire, uint8_t AGenreAppartenance);
    // RessourcesDeLEleve and DomaineDeLEleveDansLaRessource answered from the pupil's links
    // (Liens()->RelationsDeLEleve), for a caller that asks of several resources or dates: the
    // links are read once instead of at each question.
    void RessourcesDeLEleveParSesLiens(TypeEnsembleCardinal& ARessources, TypeGenreRessource AGenre,
                                       std::span<const TypeRelationRessourceEleve> ALiensEleve, TDateTime AD1,
                                       TDateTime AD2, uint8_t AGenreAppartenance);
    void DomaineDeLEleveDansLaRessourceParSesLiens(TypeDomaine& ADomaine,
                                                   std::span<const TypeRelationRessourceEleve> ALiensEleve,
                                                   TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AD1,
                                                   TDateTime AD2, bool AReduire, uint8_t AGenreAppartenance);

    // Tests.
    bool EleveDansLaRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AD1,
                              TDateTime AD2, uint8_t AGenreAppartenance);
    // Bit 0 of AOptions: in the class for the whole period.
    bool EleveDansLaClasse(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2, uint8_t AOptions);
    bool EleveDansLaClasseALaDate(uint32_t AEleve, uint32_t AClasse, TDateTime ADate) {
        return EleveDansLaClasse(AEleve, AClasse, ADate, ADate, 0);
    }
    bool EleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                           uint8_t AGenreAppartenance);
    bool EleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1, TDateTime AD2,
                           uint8_t AGenreAppartenance);
    bool EleveDansLeGroupeALaDate(uint32_t AEleve, uint32_t AGroupe, TDateTime ADate) {
        return EleveDansLeGroupe(AEleve, AGroupe, ADate, ADate, 0);
    }
    bool PartiesOntUnEleveCommun(uint32_t APartie, uint32_t AAutre);
    bool ElevesDeLaPartieSuiventLeurClasse(uint32_t APartie, const TypeDomaine& ADomaine);

    // Reference date and class over a week domain.
    TDateTime DateDeReferenceDansIntervalles(std::span<const TypeIntervalDateTime> AIntervalles,
                                             TDateTime ADate);
    uint32_t ClasseDeLEleveDansIntervalles(uint32_t AEleve,
                                           std::span<const TypeIntervalDateTime> AIntervalles,
                                           TDateTime ADate);
    uint32_t ClasseDeLEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine, TDateTime ADate);
    uint32_t ClasseDeLEleveSurDomaineAujourdhui(uint32_t AEleve, const TypeDomaine& ADomaine);

    TParametresAnnee* Annee() const { return FAnnee; }
    TXiClasse* Classes() const { return FClasses; }
    TXiRelationRessourceEleve* Liens() const { return FLiens; }

    // Criteria of the pupil matching, tried in the order of ChercherEleveCorrespondant.
    enum : uint16_t {
        CorrNomPrenomNaissance = 0x0001,       // name, first name and birth date
        CorrNomPremierPrenomNaissance = 0x0002, // name, birth date, first word of the first name
        CorrSansNaissanceExistante = 0x0004,   // name and first name, existing pupil without birth date
        CorrTroisPrenomsSansNaissance = 0x0008, // name and three first names, the same
        CorrSansPrenomExistant = 0x0010,       // name and birth date, existing pupil without first name
        CorrNomPrenom = 0x0020,                // name and first name, birth date ignored
        CorrNomTroisPrenoms = 0x0040,          // name and three first names, birth date ignored
        CorrNumeroNational = 0x0080,
        CorrNumeroDansEtablissement = 0x0100,  // confirmed by two of birth date, first name, name
        CorrIdentSconet = 0x0200,              // with the default establishment
    };
    // The pupil of the base that is the incoming pupil, by the criteria of ACriteres; 0 when
    // none. An ambiguous match (several pupils) is taken only with AAccepterAmbigu, and
    // without it blocks the looser criteria. Names compare ignoring case and accents. An empty
    // number in the establishment matches nobody.
    uint32_t ChercherEleveCorrespondant(const TypeEleve& AEleve, uint16_t ACriteres, bool AAccepterAmbigu);
    // Level 0: always; 1: the first names; 2: also the second; 3: also the third.
    static bool PrenomsConcordent(const TypeEleve& AExistant, const TypeEleve& AEleve, int32_t ANiveau);
private:
    uint32_t ChercherParIdentSconet(const TypeEleve& AEleve, bool& AAmbigu);
    uint32_t ChercherParNumeroDansEtablissement(const TypeEleve& AEleve);
    uint32_t ChercherParNomPrenomsNaissance(const TypeEleve& AEleve, int32_t ANiveau);
    uint32_t ChercherParNomPremierPrenomNaissance(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu);
    uint32_t ChercherParNomPrenoms(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu, int32_t ANiveau);
    // The candidates of a name: those of the exact name, then the walk from its ASCII form
    // over the names equal ignoring case and accents; each once. ACompte is called for each and
    // answers whether it counts; the first counted is the answer.
    template <class F>
    uint32_t ParcourirCandidatsNom(const TypeEleve& AEleve, bool AUnSeul, bool& AAmbigu, F&& ACompte);

    uint32_t ClasseDeLaPartie(uint32_t APartie) const;
    // Whether the class or part is a component of the group, itself or through groups it makes;
    // AVus holds the groups already walked.
    bool EstDansLeGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero, std::vector<uint32_t>& AVus);
    // The week of a date: 0 before the first week, the last week after the year.
    uint32_t SemaineDeLaDate(TDateTime ADate) const;
    // The weeks of the pupil's links to the resource that meet [AD1, AD2].
    TypeDomaine DomaineDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve, TypeGenreRessource AGenre,
                                uint32_t ARessource, TDateTime AD1, TDateTime AD2, bool AReduire) const;
    TypeEnsembleCardinal PartiesDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve,
                                         uint8_t AGenreAppartenance, TDateTime AD1, TDateTime AD2);
    TypeEnsembleCardinal GroupesDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve,
                                         uint8_t AGenreAppartenance, TDateTime AD1, TDateTime AD2);
    TypeDomaine DomaineDansLaPartieDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve,
                                            uint32_t APartie, TDateTime AD1, TDateTime AD2, bool AReduire,
                                            uint8_t AGenreAppartenance);
    TypeDomaine DomaineDansLeGroupeDesLiens(std::span<const TypeRelationRessourceEleve> ALiensEleve,
                                            uint32_t AGroupe, TDateTime AD1, TDateTime AD2, bool AReduire,
                                            uint8_t AGenreAppartenance);
    TIntervalDatetimeDynArray PeriodesDesLiens(const std::vector<uint32_t>& ALiens, TDateTime AD1,
                                               TDateTime AD2, bool AReduire) const;

    TParametresAnnee* FAnnee;
    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiEtablissementBase* FEtablissements;
    TXiGroupe* FGroupes;
    TXiPartieDeClasse* FParties;
    TXiPeriodeNotation* FPeriodesNotation;
    TXiRelationEleveJeuCoefficient* FJeuxCoefficients;
    TXiRelationGroupeComposante* FComposantes;
    TXiRelationNiveauPeriodeNotation* FNiveauxPeriodes;
    TXiRelationPersonnelRessource* FPersonnelRessources;
    TXiRelationRessourceEleve* FLiens;
    // The groups found GAEV or not by their components, and the change counts of the three
    // tables that answer is read from (components, parts, partitions): kept while none moves.
    mutable std::unordered_map<uint32_t, bool> FGroupesGAEV;
    mutable uint64_t FChangementsGroupesGAEV[3] = {};
};
