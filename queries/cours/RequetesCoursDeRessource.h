#pragma once
// The course-resource links crossed with the ties between resources and with the families of
// courses: whether a resource, or one tied to it, takes part in a course or in a father's
// children; the subject, weighting or alternation of a course for a resource; the resources of
// a genre a course has as seen from another; the courses of a resource; how many links of a
// course a resource holds in its busiest week; the share of a course's weekly duration that
// falls on a resource; and the links of other courses on a course's resources in its weeks.

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/calendar/Domaine.h"
#include "queries/frame/CadreRequetes.h"

#include <map>
#include <span>
#include <vector>

class TParametresAnnee;
class TRequetesAlternance;
class TRequetesCours;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAlternance;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiSalle;
struct TypeRelationCoursRessource;

class TRequetesCoursDeRessource : public TRequetesXi {
    TLX_CLASS(TRequetesCoursDeRessource, TRequetesXi)
public:
    // The options of the resources linked to a resource.
    struct TOptionsLiens {
        bool Membres = false, Parents = false, Groupes = false, FamilleSalles = false;
    };
    using TypeListesParGenre = std::map<TypeGenreRessource, std::vector<uint32_t>>;

    TRequetesCoursDeRessource(TXiRelationCoursRessource* ARelations, TXiRelationRessourceEleve* ALiensEleves,
                              TXiRelationGroupeComposante* AComposantes, TXiCours* ACours,
                              TXiMatiere* AMatieres, TXiAlternance* AAlternances, TXiSalle* ASalles,
                              TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties,
                              TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
                              TRequetesRessource* ARessources, TRequetesCours* ARequetesCours,
                              TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ADomaines,
                              TRequetesEleve* AEleves, TRequetesGroupe* AGroupes)
        : FRelations(ARelations), FLiensEleves(ALiensEleves), FComposantes(AComposantes), FCours(ACours),
          FMatieres(AMatieres), FAlternances(AAlternances), FSalles(ASalles),
          FRelationsSalles(ARelationsSalles), FParties(AParties), FAnnee(AAnnee), FPlaces(APlaces),
          FRessources(ARessources), FRequetesCours(ARequetesCours), FRequetesAlternance(ARequetesAlternance),
          FDomaines(ADomaines), FEleves(AEleves), FGroupes(AGroupes) {}

    // Finding a link of a course (0 / false when none).
    bool RelationDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                          const TypeDomaine& ADomaine, std::span<const uint32_t> AExclues,
                                          uint32_t& ARelation);
    bool ChercherRelationDeRessourceDansCours(uint32_t& ARelation, TypeGenreRessource AGenre,
                                              uint32_t ARessource, uint32_t ACours,
                                              const TypeDomaine& ADomaine, bool AAvecFils,
                                              std::span<const uint32_t> AExclues);
    bool ChercherAutreCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                       const TypeDomaine& ADomaine, bool AAvecFils,
                                       std::span<const uint32_t> AExclues);
    bool ChercherRelationDeRessourceDansFamille(uint32_t& ARelation, TypeGenreRessource AGenre,
                                                uint32_t ARessource, uint32_t ACours,
                                                const TypeDomaine& ADomaine, bool AEtendu, bool ARestreint,
                                                bool AFamille, std::span<const uint32_t> AExclues);
    bool RessourceDansLaFamilleDuCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                       const TypeDomaine& ADomaine, bool AEtendu, bool ARestreint,
                                       bool AFamille, std::span<const uint32_t> AExclues);
    bool ChercherRelationDeRessourcesLieesDansCours(uint32_t& ARelation, uint32_t ACours, uint32_t ARessource,
                                                    TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                                    TOptionsLiens AOptions,
                                                    TSet<TypeGenreRessource> AGenresSautes,
                                                    std::span<const uint32_t> AExclues);
    bool RessourceAbsenteDuCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                 const TypeDomaine& ADomaine, bool AGroupeSeul);
    bool CoursAvecAutreGroupeRecouvrant(uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine);
    // Bit 2: with one of its groups in one of the courses; bit 1: without any in one.
    uint8_t GroupesDeLaRessourceDansLesCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                             std::span<const uint32_t> ACours, const TypeDomaine& ADomaine,
                                             uint32_t& AGroupe);
    bool GroupeDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                        const TypeDomaine& ADomaine, uint32_t& AGroupe);
    bool RessourceDansLeCoursParUnGroupe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                         const TypeDomaine& ADomaine);

    // Values of a course for a resource (appended; repeats kept).
    void MatieresDuCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecPropre,
                         const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
    void PonderationsDuCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                             bool AAvecPropre, const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
    void AlternancesDuCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecPropre,
                            const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
    uint32_t MatiereDuCoursPourLaRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                           const TypeDomaine& ADomaine);
    uint32_t AlternanceDuCoursPourLaRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                              const TypeDomaine& ADomaine, bool ASansImplicite);
    // AAlternance -1: the resource's.
    TypeDuree DureeDeLaRessourceDansLeCours(uint32_t ACours, TypeGenreRessource AGenre, int64_t AAlternance,
                                            const TypeDomaine& AD1, const TypeDomaine& AD2, TypeDuree ADuree,
                                            uint32_t ARessource);

    // Resources of a course.
    void RessourcesDuCoursPourLaRessource(TypeGenreRessource AGenreVoulu, bool AAjouter,
                                          TypeTableauDeRessources& ASets, bool AGarder,
                                          const TypeDomaine& ADomaine, TOptionsLiens AOptions,
                                          uint32_t ARessource, TypeGenreRessource AGenre, uint32_t ACours);
    void ListesRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeListesParGenre& AListes);
    bool MemesRessourcesQueLeCours(uint32_t ACours, const TypeListesParGenre& AListes,
                                   const TypeDomaine& ADomaine);
    void RessourcesPropresDuCours(uint32_t ACours, TypeTableauDeRessources& ASets);
    TypeEnsembleCardinal RelationsViaGroupesDuCours(uint32_t ACours, TypeGenreRessource AGenre,
                                                    const TypeDomaine& ADomaine);
    bool RessourcePropreDuCoursPere(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours);

    // Courses and links of a resource.
    void RessourcesLieesPourCours(TypeGenreRessource AGenre, uint32_t ARessource, bool AFamilleSalles,
                                  bool AMembres, std::vector<TypeGenreRessourceEtNumero>& ALiees);
    TypeEnsembleCardinal RelationsDeLaRessourceEtDesLiees(TypeGenreRessource AGenre, uint32_t ARessource,
                                                          TypeEnsembleStatut AStatuts,
                                                          const TypeDomaine& ADomaine, bool AFamilleSalles,
                                                          bool AMembres);
    TypeEnsembleCardinal CoursDeLaRessourceEtDesLiees(TypeGenreRessource AGenre, uint32_t ARessource,
                                                      TypeEnsembleStatut AStatuts,
                                                      const TypeDomaine& ADomaine, bool AFamilleSalles);
    // With an empty domain and neither AToutesSemaines nor AAvecVides, ACours is not written.
    void CoursDeLaRessource(TypeEnsembleCardinal& ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                            TypeEnsembleStatut AStatuts, bool AParRelation, bool AToutesSemaines,
                            bool AAvecVides, const TypeDomaine& ADomaine);
    int32_t NombreMaxCoursParSemaine(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                     const TypeDomaine& ADomaine, bool AAvecLiees);
    void RelationsConcurrentesDuCours(uint32_t ACours, TypeEnsembleStatut AStatuts,
                                      const TypeDomaine& ADomaine, bool AFamilleSalles, bool AHorsPotentiel,
                                      std::vector<TypeRelationCoursRessource>& ARelations);

private:
    enum class TValeur { Matiere, Ponderation, Alternance };
    void ValeursDuCours(TValeur AValeur, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                        bool AAvecPropre, const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe);
    uint32_t ValeurDeLaRelation(TValeur AValeur, const TypeRelationCoursRessource& ARelation) const;
    uint32_t ValeurDuCours(TValeur AValeur, uint32_t ACours) const;
    bool ValeurCompte(TValeur AValeur, uint32_t AValeurLue) const;
    std::vector<TypeGenreRessourceEtNumero> Liees(TypeGenreRessource AGenre, uint32_t ARessource,
                                                  TOptionsLiens AOptions) const;

    TXiRelationCoursRessource* FRelations;
    TXiRelationRessourceEleve* FLiensEleves;
    TXiRelationGroupeComposante* FComposantes;
    TXiCours* FCours;
    TXiMatiere* FMatieres;
    TXiAlternance* FAlternances;
    TXiSalle* FSalles;
    TXiRelationSalles* FRelationsSalles;
    TXiPartieDeClasse* FParties;
    TParametresAnnee* FAnnee;
    TRequetesPlaces* FPlaces;
    TRequetesRessource* FRessources;
    TRequetesCours* FRequetesCours;
    TRequetesAlternance* FRequetesAlternance;
    TRequetesDomaines* FDomaines;
    TRequetesEleve* FEleves;
    TRequetesGroupe* FGroupes;
};
