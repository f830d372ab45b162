#pragma once
// The settings of marks and averages ("NOT"). Marks and scales are mark words (Notes.h) held
// in Cardinals.

#include "data/settings/ParametresBrv.h"
#include "data/valuetypes/PeriodesNotation.h"

enum TypeGenreHyperNote : uint8_t { SansHyperNote, SurUnNiveau, SurLEtablissement };
TLX_ENUM(TypeGenreHyperNote, SansHyperNote, SurUnNiveau, SurLEtablissement)

enum TypeGenreAppreciation : uint8_t {
    GA_Bulletin_Professeur,
    GA_Bulletin_Generale,
    GA_Bulletin_CPE,
    GA_Releve_Professeur,
    GA_Releve_Generale,
    GA_BilanAnnuel_Professeur,
    GA_BilanAnnuel_Generale
};
TLX_ENUM(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale, GA_Bulletin_CPE,
         GA_Releve_Professeur, GA_Releve_Generale, GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)
// Characters.
using TypeTaillesMaxAppreciation = TTableauIndexe<TypeGenreAppreciation, uint32_t>;

class TParametresNotation : public TParametresBrv {
    TLX_CLASS(TParametresNotation, TParametresBrv)
public:
    enum : uint32_t {
        opGenreHyperNoteParDefaut = 0,
        opEcartHyperNoteHaut = 1,
        opEcartHyperNoteBas = 2,
        opAfficherMoyenneGenerale = 3,
        opResultatAfficherRegroupement = 4,
        opNotationParDefaut = 5,
        opBaremeServiceNotation = 6,
        opTaillesMaxAppreciation = 7,
        opAfficherMoyenneAnnuelleDesServices = 8,
        opAfficherMoyenneGeneraleSuiviPluriannuel = 9,
        opAfficherAbbreviationNiveauDAcquisition = 10,
        opVerrouValidationsAnneesPrecedentes = 11,
        opVerrouValidationsAnneesEnCours = 12,
        opVerrouApresNbJours = 13
    };
    static constexpr const char16_t* cEtiquette = u"NOT";

    struct TValeurs {
        TypeGenreHyperNote GenreHyperNoteParDefaut = SansHyperNote;
        uint32_t EcartHyperNoteHaut = 0;
        uint32_t EcartHyperNoteBas = 0;
        bool AfficherMoyenneGenerale = false;
        bool ResultatAfficherRegroupement = false;
        TypeGenreNotation NotationParDefaut = TypeGenreNotation::Aucun;
        uint32_t BaremeServiceNotation = 0; // a mark word
        TypeTaillesMaxAppreciation TailleMaxAppreciation{};
        bool AfficherMoyenneAnnuelleDesServices = false;
        bool AfficherMoyenneGeneraleSuiviPluriannuel = false;
        bool AfficherAbbreviationNiveauDAcquisition = false;
        bool VerrouValidationsAnneesPrecedentes = false;
        bool VerrouValidationsAnneesEnCours = false;
        int32_t VerrouApresNbJours = 0; // days
        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    uint32_t GetTailleMaxAppreciation(TypeGenreAppreciation AGenreAppreciation) const {
        return F.TailleMaxAppreciation[AGenreAppreciation];
    }

    void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur);
    void SetEcartHyperNoteHaut(uint32_t AValeur) { ModifierCardinal(opEcartHyperNoteHaut, F.EcartHyperNoteHaut, AValeur); }
    void SetEcartHyperNoteBas(uint32_t AValeur) { ModifierCardinal(opEcartHyperNoteBas, F.EcartHyperNoteBas, AValeur); }
    void SetAfficherMoyenneGenerale(bool AValeur) {
        ModifierBooleen(opAfficherMoyenneGenerale, F.AfficherMoyenneGenerale, AValeur);
    }
    void SetResultatAfficherRegroupement(bool AValeur) {
        ModifierBooleen(opResultatAfficherRegroupement, F.ResultatAfficherRegroupement, AValeur);
    }
    void SetNotationParDefaut(TypeGenreNotation AValeur);
    void SetBaremeServiceNotation(uint32_t AValeur) {
        ModifierCardinal(opBaremeServiceNotation, F.BaremeServiceNotation, AValeur);
    }
    // Publishes one Cardinal per changed kind, under "App" and the kind's ordinal.
    void SetTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles);
    void SetAfficherMoyenneAnnuelleDesServices(bool AValeur) {
        ModifierBooleen(opAfficherMoyenneAnnuelleDesServices, F.AfficherMoyenneAnnuelleDesServices, AValeur);
    }
    void SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AValeur) {
        ModifierBooleen(opAfficherMoyenneGeneraleSuiviPluriannuel, F.AfficherMoyenneGeneraleSuiviPluriannuel, AValeur);
    }
    void SetAfficherAbbreviationNiveauDAcquisition(bool AValeur) {
        ModifierBooleen(opAfficherAbbreviationNiveauDAcquisition, F.AfficherAbbreviationNiveauDAcquisition, AValeur);
    }
    void SetVerrouValidationsAnneesPrecedentes(bool AValeur) {
        ModifierBooleen(opVerrouValidationsAnneesPrecedentes, F.VerrouValidationsAnneesPrecedentes, AValeur);
    }
    void SetVerrouValidationsAnneesEnCours(bool AValeur) {
        ModifierBooleen(opVerrouValidationsAnneesEnCours, F.VerrouValidationsAnneesEnCours, AValeur);
    }
    void SetVerrouApresNbJours(int32_t AValeur) { ModifierInteger(opVerrouApresNbJours, F.VerrouApresNbJours, AValeur); }

private:
    TValeurs F;
};
