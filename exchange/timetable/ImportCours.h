#pragma once
// The course import: every accepted line creates one new course through the course service
// (existing courses are never matched) with its subject, teachers, classes, groups, class parts
// and rooms, its duration and frequency, and optionally its alternation, modality, co-teaching,
// weighting, site and a first placement (day and start hour). The service's refusals are
// reported on the line and do not undo the course; resources that cannot be had are field
// errors, the course is made with the others.

#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "exchange/timetable/ImportTlx.h"

#include <array>

class TChampImportAlternanceTlx;
class TChampImportDureeTlx;
class TChampImportHeureCoursTlx;
class TChampImportJourOuvresTlx;
class TChampImportPonderationTlx;
class TChampImportSalles;
class TChampImportSitesTlx;
class TChampImportStructuresTlx;

namespace import_cours_messages {
inline constexpr const char16_t* RS_EntiteCours = u"Cours";
inline constexpr const char16_t* RS_EntiteMatiere = u"Matière";
inline constexpr const char16_t* RS_EntiteGroupe = u"Groupe";
inline constexpr const char16_t* RS_EntiteClasse = u"Classe et partie";
inline constexpr const char16_t* RS_EntitePartition = u"Partition";
inline constexpr const char16_t* RS_EntiteProfesseur = u"Professeur";
inline constexpr const char16_t* RS_EntiteSalle = u"Salle";
inline constexpr const char16_t* RS_EchecCreationMatiere = u"Echec lors de la création de la matière.";
inline constexpr const char16_t* RS_EchecCreationCours = u"Echec lors de la création du cours.";
inline constexpr const char16_t* RS_CreationGroupeImpossible = u"Création du groupe \"%s\" impossible";
inline constexpr const char16_t* RS_CreationClasseImpossible = u"Création de la classe \"%s\" impossible";
inline constexpr const char16_t* RS_CreationPartitionImpossible = u"Création de la partition \"%s\" impossible";
inline constexpr const char16_t* RS_CreationPartieImpossible = u"Création de la partie de classe \"%s\" impossible";
inline constexpr const char16_t* RS_AccompagnementMelange =
    u"Combinaison de ressources avec et sans accompagnement personnalisé interdite pour un cours";
inline constexpr const char16_t* RS_NombrePrenomsDifferent =
    u"Création des professeurs impossibles. Nombre de noms différent de nombre de prénoms";
inline constexpr const char16_t* RS_CreationProfesseurImpossible = u"Création du professeur \"%s\" impossible";
inline constexpr const char16_t* RS_CreationGroupeSallesImpossible = u"Création du groupe de salle \"%s\" impossible";
inline constexpr const char16_t* RS_CreationSalleImpossible = u"Création de la salle \"%s\" impossible";
inline constexpr const char16_t* RS_RessourcesVides = u"Les champs Ressource sont vides ou non importés.";
} // namespace import_cours_messages

class TImportCours : public TImportTlx {
    TLX_CLASS(TImportCours, TImportTlx)
public:
    static std::vector<TypeViewImportExportChamp> Colonnes();

    void DeclarerChamps() override;
    void InitialiserImport(TCorrespondanceImport* ACorresp) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // The class-subject pointers refreshed, the report's part sorts coloured.
    void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                   TCorrespondanceImport* ACorresp) override;

    TChampImportString* FMatiereNom = nullptr;
    TChampImportString* FMatiereCode = nullptr;
    TChampImportListe* FProfNom = nullptr;
    TChampImportListe* FProfPrenom = nullptr;
    TChampImportStructuresTlx* FDiplomeNom = nullptr;
    TChampImportSalles* FSalleNom = nullptr;
    TChampImportSitesTlx* FSite = nullptr;
    TChampImportDureeTlx* FDuree = nullptr;
    TChampImportEnumere* FFrequence = nullptr;
    TChampImportPonderationTlx* FPonderation = nullptr;
    TChampImportAlternanceTlx* FAlternance = nullptr;
    TChampImportString* FModalite = nullptr;
    TChampImportBoolean* FCoEns = nullptr;
    TChampImportJourOuvresTlx* FJour = nullptr;
    TChampImportHeureCoursTlx* FHeure = nullptr;

    // The lines refused since the run began.
    int32_t NombreLignesIgnorees() const { return FNombreIgnores; }

private:
    // One list per genre, in the order teachers, groups, classes, class parts, rooms.
    enum TypeListe { lProfesseurs, lGroupes, lClasses, lParties, lSalles, lNombre };
    static constexpr std::array<TypeGenreRessource, lNombre> GenresListes{Professeur, Groupe, Classe,
                                                                           PartieDivision, Salle};

    bool ValiderLigne(TCorrespondanceImport* ACorresp);
    bool Donne(TCorrespondanceImport* ACorresp, TChampImport* AChamp) const;
    void AjouterUne(TypeListe AListe, uint32_t ANumero);
    void LireStructures();
    // The class, or its part, of a structure value; 0 after a field error.
    uint32_t ResoudreClasseOuPartie(int32_t APosition, TypeGenreRessource& AGenre);
    void LireProfesseurs(TCorrespondanceImport* ACorresp);
    void LireSalles(TCorrespondanceImport* ACorresp);
    void LireSallesDesSites(TCorrespondanceImport* ACorresp);
    TypeGenrePeriode Frequence() const;
    // A non-empty refusal set as one text, on the column (a line error without a column).
    void SignalerRefus(const TypeRefus& ARefus, TChampImport* AChamp);

    std::array<std::vector<uint32_t>, lNombre> FListes;
    int32_t FNombreIgnores = 0;
};
