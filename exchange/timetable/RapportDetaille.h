#pragma once
// The detailed report of an import: what happened to every line read (its text, the value read
// for each associated field, the corrections and messages, the articles it created, changed or
// deleted), kept as an XML document while the import runs, saved to a file or into the base's
// import reports, and read back to answer the report window's queries.
//
// The document, elements in this order (texts are text nodes, numbers decimal text):
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Import>
//     <Table>label of the imported table</Table>
//     <Date>short date, a blank, long time</Date>
//     <Parametres>
//       <Origine>TypeSourceImport</Origine><Fichier_source>path, or "Copier/Coller"</Fichier_source>
//       text and clipboard sources: <Lignes_entete/> <Separateur_champ/> <Nb_champs_source/>
//         <Nb_champs_associes/>, then for a file <Encodage_source/> (the encoding it was read
//         in: "UTF-8", "UTF-16", "Windows-1252"...)
//       <Entite_principale nom code/>, then <Entite nom [pluriel masculin="1|0"]/> per other entity
//     </Parametres>
//     <Associations><Champ numero="i"><Nom/><Libelle/></Champ>...</Associations>
//     <Lecture>
//       <Ligne numero erreur="0|1"><Texte>line as read</Texte>
//         <Champ nom Valeur [Icone] [Hint]><Corrigee/><Erreur/>...<Solution>1-3</Solution></Champ>
//         <Solution>4</Solution> when refused, <Erreur/> per line message
//         <Creation|Modification|Suppression|Creation_autre|Modification_autre entite [niveau]>
//           <Article/> <Lien/>... <Champ nom [modif="1"] [Valeur]/>... <Tri numero [couleur]/>
//       </Ligne>...
//     </Lecture>
//     <Associations nom="entity"><Champ><Nom/><Libelle/><Alias/>...</Champ></Associations>...
//   </Import>
//
// Saved in UTF-8, without added layout, a CR of a text as "&#13;", so that a saved report loads
// back unchanged. A text XML cannot hold (NUL and other control characters but tab, LF and CR;
// U+FFFE, U+FFFF; half a surrogate pair) is refused like a text the document model refuses: the
// refusal's message is written in its place.
//
// Reading back takes bytes from outside (a client may replace a stored report): a report that
// does not load, is no report, nests deeper than a report does, or holds a number that is no
// integer where the queries read one is refused as a whole (false), never raised.

#include "exchange/timetable/AffichageRapport.h"
#include "exchange/timetable/ListeChampRapport.h"
#include "foundation/product/TypesProduit.h"
#include "foundation/rtl/Set.h"
#include "foundation/xml/DocumentXML.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TBaseXi;
class TCorrespondanceImport;
class TViewImportExportTable;
class TViewImportSimulation;

enum TypeLigneDeRapport : uint8_t {
    tlrCreation,
    tlrCreationAvecCorrection,
    tlrModification,
    tlrSuppression,
    tlrRefus,
    tlrExistants,
    tlrCreationAutre,
    tlrModificationAutre
};
TLX_ENUM(TypeLigneDeRapport, tlrCreation, tlrCreationAvecCorrection, tlrModification, tlrSuppression,
         tlrRefus, tlrExistants, tlrCreationAutre, tlrModificationAutre)

// A value read, with the image and hint a cell shows beside it. The tables' cell value
// (tables/common/ArrayOfTypeValeur.h) bears the same name: this one lives in a namespace of its
// own so that the two are distinct types to the linker (the same name for two layouts would let
// one's inline code, a container's say, serve the other).
namespace rapport_detaille {
struct TypeValeur {
    String Texte;
    String NomIcone;
    String Hint;
    void InitTexte(const String& ATexte, const String& AHint);
    void InitIcone(int32_t AValeur, const String& ANomIcone, const String& AHint);
};
} // namespace rapport_detaille
using rapport_detaille::TypeValeur;

namespace rapport_messages {
inline constexpr const char16_t* RS_CopierColler = u"Copier/Coller";
inline constexpr const char16_t* RS_Vide = u"<vide>";
inline constexpr const char16_t* RS_ValeurLue = u"[ Valeur lue = \"%s\" ]";
inline constexpr const char16_t* RS_CaractereInterdit = u"Le texte contient un caractère interdit (code %d)";
} // namespace rapport_messages

class TRapportDetaille : public TObject {
    TLX_CLASS(TRapportDetaille, TObject)
public:
    // The largest report read back, and how deep its elements may nest.
    static inline uint64_t TailleMaximale = uint64_t(256) << 20;
    static constexpr int32_t ProfondeurMaximale = 8;

    TRapportDetaille();
    ~TRapportDetaille() override;
    TRapportDetaille(const TRapportDetaille&) = delete;
    TRapportDetaille& operator=(const TRapportDetaille&) = delete;

    // Rows of the report window shown in stored order; no sort column.
    virtual int32_t GetLigneTri(int32_t AOnglet, int32_t ARow, const String& ANomChampTri1,
                                const String& ANomChampTri2);
    virtual String GetNomChampTri(uint32_t ANumTri, TypeLigneDeRapport ATypeListe);

    // Writing ------------------------------------------------------------------------------
    // The skeleton (Lecture empty); the table's label becomes NomTable.
    void DefinitionTable(TViewImportSimulation* AViewSimul, TViewImportExportTable* AViewTable,
                         TCorrespondanceImport* ACorresp);
    void DefinirEntitePrincipale(const String& AEntite, const String& ACode);
    void DefinirEntiteAutre(const String& AEntite, const String& APluriel, bool AMasculin);
    // A new current line.
    TNoeudXML AjouterLigneLue(int32_t ANumeroLigne, const String& ATexteLu);

    // A value of the line under a field's name: the first value recorded stays; a solution
    // from 1 to 4 records the correction, 1 to 3 the field's message and solution, 4 refuses
    // the line (line message); any solution but SEI_OK marks the line in error.
    void AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp, const String& AValeurLue);
    void AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp, const String& AValeurLue,
                               int32_t ASolution, const String& AMessage);
    void AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp, const String& AValeurLue,
                               int32_t ASolution, const String& AMessage, const String& AValeurCorrigee);
    void AjouterValeurLigneLue(const TNoeudXML& ALigne, const String& AChamp, const TypeValeur& AValeurLue,
                               int32_t ASolution, const String& AMessage, const String& AValeurCorrigee);
    // The line of that number, no value recorded (nothing when there is no such line).
    void AjouterValeurLigneLue(int32_t ANumeroLigne, const String& AChamp, int32_t ASolution,
                               const String& AMessage);
    // A note to check beside a value of that line (its cell's hint), the first one staying; the
    // value read stays as recorded and the line is not marked in error: nothing was refused.
    void AjouterIndicationValeur(int32_t ANumeroLigne, const String& AChamp, const String& AIndication);

    // Entity elements of the current line (nothing without one). Article 0 writes
    // Creation_autre / Modification_autre with the entity alone. Arrays go by (name, value).
    void AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                               const TListeChampRapport& ADetail);
    void AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                               std::initializer_list<String> ADetail);
    void AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle, int32_t ANiveau,
                               std::initializer_list<String> ADetail);
    void AjouterCreationEntiteAvecTri(const String& AEntite, uint32_t ANumeroArticle, int32_t ANiveau,
                                      const String& ATexteTri, uint32_t ANumeroTri,
                                      std::initializer_list<String> ADetail);
    // With the gathered ChampsModifies, then emptied.
    void AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle);
    // With the list given; ChampsModifies emptied all the same.
    void AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                   const TListeChampRapport& ADetail);
    // The pairs as modified; ChampsModifies left alone.
    void AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                   std::initializer_list<String> ADetail);
    void AjouterSuppressionEntite(const String& AEntite, uint32_t ANumeroArticle);
    // The fields of another entity, with the main line's fields whose values stand for them.
    void AjouterAssociationEntite(const String& AEntite, const TListeChampRapport& AChamp,
                                  const TListeChampRapport& AAlias);
    void AjouterCouleurTri(uint32_t ANumeroTri, const String& ACouleur);

    // Saving and reading back ----------------------------------------------------------------
    // Nothing without a main entity (true); else the file created or replaced, its creation
    // error raised.
    bool EnregistrerRapport(const String& ANomFichier);
    // Into the base's import reports through their service: the report of that label replaced,
    // else created, by the connected user, now. False on any failure.
    bool EnregistrerRapport(TBaseXi* ABase, const String& ANomFichier,
                            const TSet<TypeProduitVeltrane, PVQ_BRIVEL, PVQ_STV>& AProduits);
    // The saved form.
    std::string Octets() const;
    // False on any failure; the queries then answer an empty report.
    bool RestaurerDepuisFichier(const String& ANomFichier);
    // The base's report of that label, fetched through the service.
    bool RestaurerDepuisFichier(TBaseXi* ABase, const String& ANomFichier);
    bool RestaurerDepuisOctets(const std::string& AOctets);

    // Queries ------------------------------------------------------------------------------
    int32_t GetOrigineSource();
    String GetStrDate();
    String GetNomFichierSource();
    String GetRepertoireFichierSource();
    String GetEntitePrincipale();
    String GetEntiteCode();
    bool EstEntiteMasculin();
    bool EstEntiteMasculin(const String& AEntite);
    String GetEntitePluriel();
    String GetEntitePluriel(const String& AEntite);
    int32_t GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne);
    int32_t GetNombrePourTypeLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, bool AQueVisible);
    std::vector<String> ListeColonnesEntitePrincipale();
    std::vector<String> ListeColonnesEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite);
    String GetLibelleColonne(const String& ANomColonne);
    // Rows from 1 (kinds 0 to 5: entries of the kind's list; 6 and 7: visible rows).
    String GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, int32_t ALigne,
                                 const String& ANomColonne);
    String GetValeurLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne);
    String GetValeurCorrigeeLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                         const String& ANomColonne);
    String GetHintLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne);
    // The name of the cell's image (the window takes it from its image cache).
    String GetNomIconeLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne);
    bool ExisteMessageLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne);
    std::vector<String> GetMessageLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                               const String& ANomColonne);
    int32_t GetSolutionLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne);
    String GetMessageValeurLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                        const String& ANomColonne);
    bool ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, int32_t ALigne,
                                        const String& ANomColonne);
    bool ExisteModificationLigneColonne(TypeLigneDeRapport ATypeLigne, const String& AEntite, int32_t ALigne,
                                        const String& ANomColonne);
    bool AvecDeploiementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite);
    // ALigne from 0.
    String GetNomAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne);
    int32_t GetQuantiteAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne);
    bool GetElementAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, int32_t ALigne,
                               TypeAffichageRapport& AArticle);
    void DeployerAutreEntiteLigne(TypeLigneDeRapport ATypeLigne, const String& AEntite, int32_t ALigne);
    void DeployerAutreEntite(TypeLigneDeRapport ATypeLigne, const String& AEntite, bool ADeployer);

    const String& TableContenue() const { return FNomTable; }
    const String& EntitePrincipale() const { return FNomEntite; }
    int32_t NumeroLigne() const { return FNumeroLigne; }
    void SetNumeroLigne(int32_t AValeur) { FNumeroLigne = AValeur; }
    bool UneErreur() const { return FUneErreur; }
    TListeChampRapport& ChampsModifies() { return FChampsModifies; }
    const TDocumentXML& Document() const { return FDoc; }

private:
    using TTablesAffichage = std::map<String, std::unique_ptr<TAffichageRapport>>;

    TNoeudXML Racine() const { return FDoc.DocumentElement(); }
    TNoeudXML LigneDeNumero(int32_t ANumero) const;
    TNoeudXML LigneDuType(TypeLigneDeRapport ATypeLigne, int32_t ALigne) const;
    TNoeudXML ChampDeLigne(TypeLigneDeRapport ATypeLigne, int32_t ALigne, const String& ANomColonne) const;
    // ATexteLu null: no value read; AIcone and AHint go with it.
    void EnregistrerValeur(const TNoeudXML& ALigne, const String& AChamp, const String* ATexteLu,
                           const String& AIcone, const String& AHint, int32_t ASolution, const String& AMessage,
                           const String& AValeurCorrigee);
    TNoeudXML AjouterElementEntite(const TNomXML& AElement, const String& AEntite, uint32_t ANumeroArticle,
                                   int32_t ANiveau, const TListeChampRapport& ADetail);
    static TListeChampRapport ListeDePaires(std::initializer_list<String> ADetail, bool AModifie);

    void Vider();
    bool Charger(const std::string& AOctets);
    // Each number the queries read is an integer.
    bool NombresValides() const;
    void RestaurerRapport();
    std::vector<int32_t> ListerLignes(TypeLigneDeRapport ATypeLigne) const;
    void ConstruireAffichageAutres(TypeLigneDeRapport ATypeLigne);
    TAffichageRapport* Table(TypeLigneDeRapport ATypeLigne, const String& AEntite) const;
    TNoeudXML ElementDeLaLigne(const TypeAffichageRapport& ARow, TypeLigneDeRapport ATypeLigne,
                               const String& AEntite) const;
    TNoeudXML AssociationsDe(const String& AEntite) const;
    TNoeudXML Entite(const String& AEntite) const;

    TDocumentXML FDoc;
    String FNomTable;
    String FNomEntite;
    std::vector<String> FEntitesAutre;
    std::vector<String> FEntitesModif;
    std::vector<int32_t> FLesLignes[6];
    TTablesAffichage FLesAutresCrees;
    TTablesAffichage FLesAutresModifies;
    int32_t FNumeroLigne = 0;
    bool FUneErreur = false;
    TListeChampRapport FChampsModifies;
    TNoeudXML FLecture;
    // The first line of each number: the current line is found without a walk over the lines.
    std::unordered_map<int32_t, TNoeudXML> FLignesParNumero;
    // The sort elements by their number's text, coloured without a walk over the document.
    std::unordered_multimap<String, TNoeudXML> FTrisParNumero;
    // The value elements ("Champ") of the line read last, with their field's name and the value
    // read they hold (as written): a line's values and entities find theirs without a walk over
    // the line's children. A line names its fields in the columns' order, and its entities mostly
    // in that order too: the entries are searched from the one after the last found, and kept
    // from line to line (their texts keep their room).
    struct TChampLu {
        String Nom;
        TNoeudXML Noeud;
        bool AvecValeur = false;
        String Valeur;
    };
    TNoeudXML FLigneIndexee;
    std::vector<TChampLu> FChampsLigneIndexee;
    size_t FNombreChampsIndexes = 0;
    mutable size_t FDernierChampIndexe = 0;
    // The place of the current line's entry of that field; npos when there is none.
    size_t RangChampIndexe(const String& AChamp) const;
    // Whether the line's first value element of that field holds the value read AValeur (as
    // written).
    bool ValeurLueEgale(const TNoeudXML& ALigne, const String& AChamp, const String& AValeur) const;
    void OublierLigneIndexee();
};
