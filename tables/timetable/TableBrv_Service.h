#pragma once
// The teaching services of the marks side: one subject (or sub-subject) taught to a whole
// class, a whole group, or the share of a group in one class (a part service), by one
// responsible teacher, with how the line shows on report cards and mark statements.
//
// Services form a hierarchy held in persistent identifiers: a whole service is its own father
// (IdentServicePere is its own Ident); a part service is a son of its whole-group service; a
// sub-service divides its father; a part service may be attached to a whole-class service. The
// walks below never raise: a missing service gives 0, False or nothing.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresConfiguration;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSousMatiere;
class TXiSurMatiere;

enum TypeGenreService : uint8_t { GS_SousMatiere, GS_Matiere };
TLX_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)

struct TypeService {
    uint32_t Ident;
    TypeGenreService GenreService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool Visible;
    bool EstPersonnalise;
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement; // 0 for none
    uint32_t NumeroSurMatiere;         // 0 for none
    uint32_t NumeroMatiere;            // a subject, or a sub-subject for a sub-service
    uint32_t NumeroProfesseur;
    uint32_t NumeroClasse; // 0 for none
    uint32_t NumeroGroupe; // 0 for none
    uint32_t OrdreRegroupement;
    uint32_t OrdreDansRegroupement;
    uint32_t OrdreDansReleve; // OrdreNonPlace when not placed
    uint32_t VolumeHoraire;
    bool EstEnCoEnseignement;
    bool EstIssuDeCoEnseignement;
    bool VisibleDansReleve;
};
TLX_RECORD(TypeService, Ident, GenreService, AfficherSurMatiere, AfficherSousMatiere, AfficherMoyenneSousMatiere,
           AfficherProfResponsable, AfficherProfSousMatiere, AfficherToutProfSurLigneResponsable,
           AfficherMatiereProfSurMemeLigne, AfficherMatiereSousService, AvecMoyenneMatiere,
           AfficherMoyenneRegroupement, AppreciationParSousService, Facultatif, Visible, EstPersonnalise,
           IdentServicePere, IdentServiceRattachement, NumeroSurMatiere, NumeroMatiere, NumeroProfesseur,
           NumeroClasse, NumeroGroupe, OrdreRegroupement, OrdreDansRegroupement, OrdreDansReleve, VolumeHoraire,
           EstEnCoEnseignement, EstIssuDeCoEnseignement, VisibleDansReleve)

// What the service table receives: the configuration settings, then the tables in the
// alphabetical order of their names.
struct TypeTablesService {
    TParametresConfiguration* Configuration = nullptr;
    TXiClasse* Classes = nullptr;
    TXiGroupe* Groupes = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiSousMatiere* SousMatieres = nullptr;
    TXiSurMatiere* SurMatieres = nullptr;
};

class TXiService_Base : public TXiClientServeur<TypeService> {
    TLX_CLASS(TXiService_Base, TXiClientServeur<TypeService>)
public:
    explicit TXiService_Base(const TypeTablesService& ATables);

    void DeclarerReferencements() override;
    const TypeTablesService& Tables() const { return FTables; }

    TIndexComparaison<TypeService>* IndexRattachement; // IdentServiceRattachement, !GenreService, IdentServicePere, Ident
    TIndexComparaison<TypeService>* IndexService;      // unique: genre, subject, class, group, teacher
    TIndexComparaison<TypeService>* IndexProfesseur;
    TIndexComparaison<TypeService>* IndexGroupeClasse;
    TIndexComparaison<TypeService>* IndexClasseGroupe;
    TIndexComparaison<TypeService>* IndexPere;         // IdentServicePere, GenreService
    TIndexComparaison<TypeService>* IndexSurMatiere;

protected:
    TypeTablesService FTables;
};

class TXiService : public TXiService_Base {
    TLX_CLASS(TXiService, TXiService_Base)
public:
    static constexpr uint32_t OrdreNonPlace = 4294967295u;

    using TXiService_Base::TXiService_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiService(FTables); }
    // A visible subject service, not placed on the statement, with the configuration's default
    // display of services.
    void RemplirArticleDefaut(TypeService& ARecord) override;

    uint32_t ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                             uint32_t AProfesseur);
    // The sub-service of that sub-subject, class, group and teacher, whatever the father.
    bool TrouverSousService(uint32_t APere, uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                            uint32_t AProfesseur, uint32_t& ASousService);
    std::vector<uint32_t> NumerosServicesDuGenre(TypeGenreService AGenre) {
        return NumerosParChamp(IndexService, &TypeService::GenreService, AGenre);
    }
    std::vector<uint32_t> NumerosServicesDeMatiereEtGenre(uint32_t AMatiere, TypeGenreService AGenre);
    std::vector<uint32_t> NumerosServicesDeLaMatiere(uint32_t AMatiere) {
        return NumerosServicesDeMatiereEtGenre(AMatiere, GS_Matiere);
    }
    std::vector<uint32_t> NumerosSousServicesDeLaSousMatiere(uint32_t ASousMatiere) {
        return NumerosServicesDeMatiereEtGenre(ASousMatiere, GS_SousMatiere);
    }
    std::vector<uint32_t> NumerosServicesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeService::NumeroProfesseur, AProfesseur);
    }
    // Whatever their kind.
    std::vector<uint32_t> NumerosServicesDuProfesseurPourMatiere(uint32_t AProfesseur, uint32_t AMatiere);
    std::vector<uint32_t> NumerosServicesDeLaSurMatiere(uint32_t ASurMatiere) {
        return NumerosParChamp(IndexSurMatiere, &TypeService::NumeroSurMatiere, ASurMatiere);
    }
    // Without part services, only those without a class (a group).
    std::vector<uint32_t> NumerosServicesDuGroupe(uint32_t AGroupe, bool AAvecServicesDeParties);
    std::vector<uint32_t> NumerosServicesDeLaClasse(uint32_t AClasse, bool AAvecServicesDeParties);
    std::vector<uint32_t> NumerosServicesDeMatiereDeLaClasse(uint32_t AClasse, bool AAvecServicesDeParties);
    // Exactly that group and class; without sub-services, only subject services.
    std::vector<uint32_t> NumerosServicesDuGroupeDeLaClasse(uint32_t AGroupe, uint32_t AClasse,
                                                           bool AAvecSousServices);
    // The subject services attached to the service.
    std::vector<uint32_t> NumerosServicesRattaches(uint32_t AService);
    // Its sons of its own kind, never itself.
    std::vector<uint32_t> NumerosServicesFils(uint32_t AService);
    TypeEnsembleCardinal EnsembleSousServices(uint32_t AService);
    TypeEnsembleCardinal EnsembleSousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur);
    uint32_t NombreSousServices(uint32_t AService) { return uint32_t(EnsembleSousServices(AService).Count()); }
    std::vector<uint32_t> NumerosSousServicesEtServicesFils(uint32_t AService);
    TypeEnsembleCardinal ProfesseursDuService(uint32_t AService);
    TypeEnsembleCardinal ProfesseursDuCoEnseignement(uint32_t AService, bool AAvecProfesseurDuService);

    uint32_t NumeroServicePere(uint32_t AService);
    uint32_t NumeroServicePereDuRecord(const TypeService& AService) {
        return AService.IdentServicePere != 0 ? NumeroDeIdent(AService.IdentServicePere) : 0;
    }
    uint32_t NumeroServicePereDuPere(uint32_t AService) { return NumeroServicePere(NumeroServicePere(AService)); }
    uint32_t NumeroServiceRattachement(uint32_t AService);
    // A part service's whole-group service; 0 for any other.
    uint32_t NumeroServiceDuGroupeEntier(uint32_t AService);
    uint32_t NumeroClasseDuService(uint32_t AService) const { return GetArticle(AService, 2)->Contenu().NumeroClasse; }
    uint32_t NumeroGroupeDuService(uint32_t AService) const { return GetArticle(AService, 2)->Contenu().NumeroGroupe; }
    uint32_t NumeroProfesseurDuService(uint32_t AService) const {
        return GetArticle(AService, 2)->Contenu().NumeroProfesseur;
    }
    // The group for Groupe, the class for Classe, 0 for the other kinds.
    uint32_t NumeroRessourceDuService(uint32_t AService, TypeGenreRessource AGenre) const;
    // The group when set, else the class; Classe for a missing service. Whether a number is given.
    bool RessourceDuService(uint32_t AService, TypeGenreRessource& AGenre, uint32_t& ARessource) const;
    // A sub-service's is its sub-subject's subject.
    uint32_t NumeroMatiereDuService(uint32_t AService) const;
    uint32_t NumeroMatiereDuRecord(const TypeService& AService) const;
    uint32_t NumeroMetaMatiereDuService(uint32_t AService) const;
    bool EstServiceDeMatiere(uint32_t AService) const {
        TArticle<TypeService>* article;
        return TryGetArticle(AService, article) && article->Contenu().GenreService == GS_Matiere;
    }
    static bool ServiceEstDeGenreMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }
    bool AUnServicePere(uint32_t AService) { return NumeroServicePere(AService) != AService; }
    bool EstServiceDeGroupeDeClasse(uint32_t AService) const;
    bool EstServiceSansClasse(uint32_t AService) const;
    bool EstServiceDeLVE(uint32_t AService) const;
    // A subject service's own co-teaching; a sub-service's father's.
    bool EstEnCoEnseignementEffectif(uint32_t AService);
    bool EstProfesseurResponsableEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) {
        return AProfesseur == NumeroProfesseurDuService(AService) && EstEnCoEnseignementEffectif(AService);
    }

private:
    // The services whose index-AIndex key starts like the key record's on N fields, the filter
    // keeping some of them.
    template <class F>
    std::vector<uint32_t> Filtrer(TIndexComparaison<TypeService>* AIndex, const TypeService& ACle, int32_t N,
                                  F AGarder);
};
