#pragma once
// The general switches of a base ("PCF"): management per pupil, displays, the comment of the
// base, week locking, suspension of automatic imports, letter numbering, meals, the default
// shape of teaching services, automatic disconnection, the minimum password length. Five of
// its changes are also told to local subscribers ("PARAMBASE", "TParametresConfiguration",
// "ApresModification", then "FILIERE", "DECONNEXION", "TAILLEMAXDOCJOINTETABLISSEMENT",
// "SEMAINESCALENDAIRES" or "MDP").

#include "data/settings/ParametresBrv.h"
#include "foundation/calendar/Domaine.h"

class TParametresAnnee;

enum TypeGenreRepasEleve : uint8_t { RepasMidi, RepasSoir };
TLX_ENUM(TypeGenreRepasEleve, RepasMidi, RepasSoir)
using TypeActivationParGenreRepas = TTableauIndexe<TypeGenreRepasEleve, bool>;

struct TypeParametresVerrouSemaines {
    TypeDomaine FDomaineVerrouillage; // the locked, closed weeks
    bool FClotureAutomatique = false; // weeks close as time passes

    void Init() { *this = TypeParametresVerrouSemaines(); }
    // The weeks to close today: those before the week of today (brought to AFinAnnee at most)
    // counted from APremiereDate; none before ADebutAnnee.
    static TypeDomaine DomaineACloturer(TDateTime APremiereDate, TDateTime ADebutAnnee, TDateTime AFinAnnee);
    friend bool operator==(const TypeParametresVerrouSemaines&, const TypeParametresVerrouSemaines&) = default;
};

struct TypeCreneauSuspensionImport {
    bool Active = false;
    TDateTime HeureDebut; // times of day
    TDateTime HeureFin;
    friend bool operator==(const TypeCreneauSuspensionImport&, const TypeCreneauSuspensionImport&) = default;
};
// Slots 1 and 2.
using TypeCreneauxSuspensionImport = std::array<TypeCreneauSuspensionImport, 2>;

// The default shape of teaching services, in the order of their keys.
struct TypeParametresServiceParDefaut {
    bool AvecSousServices = true;
    bool AvecMoyennesSousServices = true;
    bool AvecMoyenneMatiere = true;
    bool AppreciationParSousService = false;
    bool ProfResponsable = true;
    bool AfficherProfServiceSansSousServices = true;
    bool AfficherProfServiceMonoEnseignant = true;
    bool ToutProfSurLigneResponsable = false;
    bool ProfSousMatiere = true;
    bool MatiereSousService = true;
    bool MatiereProfSurMemeLigne = false;
    friend bool operator==(const TypeParametresServiceParDefaut&, const TypeParametresServiceParDefaut&) = default;
};

class TParametresConfiguration : public TParametresBrv {
    TLX_CLASS(TParametresConfiguration, TParametresBrv)
public:
    enum : uint32_t {
        opGestionParEleves = 0,
        opAfficherSequences = 4,
        opDisciplineProfesseurAffichee = 5,
        opCommentaireBase = 6,
        opFichierRacineHTML = 7,
        opVerrouSemaines = 8,
        opNomFichierDOS = 9,
        opCompresserFichierDeNotes = 10,
        opGestionFilieres = 11,
        opSuspensionImport = 12,
        opNumeroCourrier = 13,
        opGestionEntrepriseActive = 14,
        opGestionENTActive = 15,
        opGestionAppelsNonFaits = 16,
        opActivationParGenreRepas = 17,
        opParametresServiceParDefaut = 18,
        opDeconnexionAutomatique = 19,
        opTailleMaxDocJointEtablissement = 20,
        opVerrouillerCDTVises = 21,
        opSemainesCalendaires = 22,
        opGestionB2I = 23,
        opGestionECTS = 24,
        opMiseAJourBrevet = 25,
        opTailleMinMotDePasse = 26
    };
    static constexpr const char16_t* cEtiquette = u"PCF";
    // The product's own choice for its bases.
    static constexpr bool GestionFilieresParDefaut = false;

    struct TValeurs {
        bool GestionParEleves = false;
        bool AfficherSequences = false;
        bool DisciplineProfesseurAffichee = false;
        String CommentaireBase;
        int32_t TailleMaxDocJointEtablissement = 0;
        String FichierRacineHTML;
        TypeParametresVerrouSemaines VerrouSemaines;
        bool NomFichierDOS = false;
        bool CompresserFichierDeNotes = false;
        bool GestionFilieres = false;
        TDateTime DateFinSuspensionImport;
        TypeCreneauxSuspensionImport CreneauxSuspensionImport{};
        uint32_t NumeroCourrier = 0;
        bool GestionEntrepriseActive = false;
        bool GestionENTActive = false;
        bool GestionAppelsNonFaits = false;
        TypeActivationParGenreRepas ActivationParGenreRepas{};
        TypeParametresServiceParDefaut ParametresServiceParDefaut;
        bool ActivationDeconnexionAutomatique = false;
        uint32_t DelaiDeconnexionAutomatique = 0;
        bool VerrouillerCDTVises = false;
        bool SemainesCalendaires = false;
        bool GestionB2I = false;
        bool GestionECTS = false;
        bool MiseAJourBrevet = false;
        int32_t TailleMinMotDePasse = 0;

        friend bool operator==(const TValeurs&, const TValeurs&) = default;
    };

    explicit TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee) {}

    String Etiquette() const override { return cEtiquette; }
    bool MemesValeurs(const TParametresBrv& AAutre) const override;
    const TValeurs& Valeurs() const { return F; }
    // The loading setter: every value stored as it is, nothing backed up or published.
    void Charger(const TValeurs& AValeurs) { F = AValeurs; }

    void InitialiserValeurs() override;
    void AppliquerModification(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

    void SetGestionParEleves(bool AValeur) { ModifierBooleen(opGestionParEleves, F.GestionParEleves, AValeur); }
    void SetAfficherSequences(bool AValeur) { ModifierBooleen(opAfficherSequences, F.AfficherSequences, AValeur); }
    void SetDisciplineProfesseurAffichee(bool AValeur) {
        ModifierBooleen(opDisciplineProfesseurAffichee, F.DisciplineProfesseurAffichee, AValeur);
    }
    void SetCommentaireBase(const String& AValeur) { ModifierChaine(opCommentaireBase, F.CommentaireBase, AValeur); }
    void SetFichierRacineHTML(const String& AValeur) {
        ModifierChaine(opFichierRacineHTML, F.FichierRacineHTML, AValeur);
    }
    // Publishes the changed keys.
    void SetVerrouSemaines(const TypeParametresVerrouSemaines& AValeur);
    void SetNomFichierDOS(bool AValeur) { ModifierBooleen(opNomFichierDOS, F.NomFichierDOS, AValeur); }
    void SetCompresserFichierDeNotes(bool AValeur) {
        ModifierBooleen(opCompresserFichierDeNotes, F.CompresserFichierDeNotes, AValeur);
    }
    void SetGestionFilieres(bool AValeur);
    // The date and both slots; publishes the changed keys.
    void SetSuspensionImport(TDateTime ADateFin, const TypeCreneauxSuspensionImport& ACreneaux);
    void SetNumeroCourrier(uint32_t AValeur) { ModifierCardinal(opNumeroCourrier, F.NumeroCourrier, AValeur); }
    void SetGestionEntrepriseActive(bool AValeur) {
        ModifierBooleen(opGestionEntrepriseActive, F.GestionEntrepriseActive, AValeur);
    }
    void SetGestionENTActive(bool AValeur) { ModifierBooleen(opGestionENTActive, F.GestionENTActive, AValeur); }
    void SetGestionAppelsNonFaits(bool AValeur) {
        ModifierBooleen(opGestionAppelsNonFaits, F.GestionAppelsNonFaits, AValeur);
    }
    // Both meals; publishes the changed keys.
    void SetActivationParGenreRepas(const TypeActivationParGenreRepas& AValeur);
    bool GetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas) const;
    void SetActivationGestionRepas(TypeGenreRepasEleve AGenreRepas, bool AActive);
    // The eleven values; publishes the changed keys.
    void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur);
    void SetDeconnexionAutomatique(bool AActivation, uint32_t ADelai);
    void SetTailleMaxDocJointEtablissement(int32_t AValeur);
    void SetVerrouillerCDTVises(bool AValeur) { ModifierBooleen(opVerrouillerCDTVises, F.VerrouillerCDTVises, AValeur); }
    void SetSemainesCalendaires(bool AValeur);
    void SetGestionB2I(bool AValeur) { ModifierBooleen(opGestionB2I, F.GestionB2I, AValeur); }
    void SetGestionECTS(bool AValeur) { ModifierBooleen(opGestionECTS, F.GestionECTS, AValeur); }
    void SetMiseAJourBrevet(bool AValeur) { ModifierBooleen(opMiseAJourBrevet, F.MiseAJourBrevet, AValeur); }
    void SetTailleMinMotDePasse(int32_t AValeur);

    // With automatic closing, adds the weeks past to the locked ones.
    void MettreAJourSemainesClotureesSiClotureAutomatique();

private:
    TParametresAnnee* FAnnee;
    TValeurs F;
};
