#pragma once
// The importer of the national competence reference ("competences.xml", beside the program):
// stages, pillars, their placements at stages, elements, competences and sub-items merged into
// a school base. Rows it met are remembered, so that a purging import deletes the reference rows
// the file no longer holds. Its changes go through the tables' checked operations, in a base
// transaction when the base has a transaction manager and none is open.
//
// The file is read attributes only: stages and pillars anywhere ("//Palier",
// "//PilierDeCompetence"), placements, elements and competences as the element children of their
// parent, sub-items as the "SousItem" descendants of a competence. A document type declaration is
// refused, so is a file above the size limit, an element deeper than the depth limit, or an
// attribute or text longer than the text limit (TLimitesFichierCompetences).
//
// One importer exists at a time, bound to one base; TImportateurCompetenceFactrory hands it out.

#include "foundation/xml/DocumentXML.h"
#include "storedtables/tables/NetTableBrv_Competence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <cstdint>
#include <functional>
#include <set>

// The limits of a reference file; a file beyond one is refused whole.
struct TLimitesFichierCompetences {
    uint64_t TailleFichier = 16u << 20; // bytes
    size_t TailleTexte = 64u << 10;     // characters of one attribute or text node
    int32_t Profondeur = 256;           // elements nested
};

// How the importer writes stages, pillars and their placements at stages: through the services
// of the base that the serving layer installs (each answering false when the base has none),
// else straight into the tables.
struct TEcrituresReferentiel {
    std::function<bool(TBaseXi*, TypePalier&, uint32_t&)> CreerPalier;
    std::function<bool(TBaseXi*, uint32_t, TypePalier&)> ModifierPalier;
    std::function<bool(TBaseXi*, TypePilierDeCompetence&, uint32_t&)> CreerPilier;
    // AAvant the stored row, AApres what it becomes.
    std::function<bool(TBaseXi*, uint32_t, const TypePilierDeCompetence& AAvant, const TypePilierDeCompetence& AApres)>
        ModifierPilier;
    std::function<bool(TBaseXi*, TypeRelationPalierPilierDeCompetence&, uint32_t&)> CreerPlacement;
    std::function<bool(TBaseXi*, uint32_t, TypeRelationPalierPilierDeCompetence&)> ModifierPlacement;
};

class TImportateurCompetences : public TImportateurCompetencesBase {
    TLX_CLASS(TImportateurCompetences, TImportateurCompetencesBase)
public:
    // Raises EFOpenError (the file's name) when the file does not exist, EFOpenError too when it
    // cannot be read or is refused by the limits, EDOMException when it is no well-formed XML.
    TImportateurCompetences(TBaseXi* ABaseXi, const String& AFichier,
                            const TLimitesFichierCompetences& ALimites = {});
    ~TImportateurCompetences() override;

    void ImporterPaliers() override;
    // Depth: 0 placements only, 1 elements, 2 competences, 3 sub-items. Sub-item mode: 0 import;
    // 1 import unless pupils have results on the sub-items of the placement; 2 never.
    void ImporterReferentiel(int32_t AProfondeur, bool APurger, int32_t AModeSousItems) override;
    // A purge after it does nothing (its rows met are no whole reference).
    void ImporterPilier(const String& ACode, int32_t AProfondeur);
    void PurgerReferentiel() override;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;

    TBaseXi* BaseXi() const { return FBaseXi; }
    static void SetEcritures(const TEcrituresReferentiel& AEcritures);
    bool FOlderOrdreWins = false;
    bool FSupprimerAbsents = true;
    bool FImportSocleComm = false;

private:
    struct TContexte;
    void ImporterPiliers(const String& AFiltre, int32_t AProfondeur, int32_t AModeSousItems);
    void ImporterElements(TContexte& C, const TNoeudXML& APlacement, uint32_t APilier, uint32_t APalier,
                          uint32_t APlacementNumero, bool ABulletin, int32_t AProfondeur, int32_t AModeSousItems);
    void ImporterCompetences(TContexte& C, const TNoeudXML& AElementXml, uint32_t AElement, uint32_t APlacement,
                             bool ABulletin, int32_t AProfondeur, int32_t AModeSousItems);
    void ImporterSousItems(TContexte& C, const TNoeudXML& ACompetenceXml, uint32_t ACompetence, bool ABulletin);
    template <class F>
    void DansTransaction(F AOperation);
    static TEcrituresReferentiel& Ecritures();
    uint32_t CreerPalier(TXiPalier* ATable, TypePalier& ALigne);
    void ModifierPalier(TXiPalier* ATable, uint32_t ANumero, TypePalier& ALigne);
    uint32_t CreerPilier(TXiPilierDeCompetence* ATable, TypePilierDeCompetence& ALigne);
    void ModifierPilier(TXiPilierDeCompetence* ATable, uint32_t ANumero, TypePilierDeCompetence& ALigne);
    uint32_t CreerPlacement(TXiRelationPalierPilierDeCompetence* ATable, TypeRelationPalierPilierDeCompetence& ALigne);
    void ModifierPlacement(TXiRelationPalierPilierDeCompetence* ATable, uint32_t ANumero,
                           TypeRelationPalierPilierDeCompetence& ALigne);

    TBaseXi* FBaseXi;
    TDocumentXML FDocument;
    bool FImportTermine = false; // the sets below hold a whole run
    std::set<uint32_t> FPaliersVus, FPiliersVus, FPlacementsVus, FElementsVus, FCompetencesVus, FSousItemsVus;
};

class TImportateurCompetenceFactrory {
public:
    // The importer for that base (made, the file loaded, when there is none or it was made for
    // another base, which is freed first), with the two flags set; nil when it cannot be made.
    static TImportateurCompetences* GetImportateurCompetence(TBaseXi* ABaseXiBrv, bool AOlderOrdreWins,
                                                             bool AImportSocleComm);
    static void ResetFImportateur(TObject* ASender);
    // The file read: "competences.xml" in the executable's folder unless set (empty: again that).
    static void SetFichier(const String& AFichier);
    static String Fichier();
    static void SetLimites(const TLimitesFichierCompetences& ALimites);
    // Frees the importer (the end of the program, a test).
    static void Liberer();
};
