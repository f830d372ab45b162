#pragma once
// The net form of one Xi table (a client-server table of the base of tables). It writes its
// table to a formatter and reads it back, it is the table's persistence handler (every
// checked creation, modification and deletion passes through it, to be journalled and
// notified), and it replays the article commands read from the journal onto the table.
// Every stored table of the system derives from it and gives its stored record type, the
// conversions between stored and in-memory records, and a few hooks.
//
// Content of a block (all integers little-endian):
//
//   offset  size  field
//   0       4     ident counter: the highest persistent identifier handed out (Cardinal)
//   4       4     article count N (Integer)
//   8       ...   N entries, each: canary (Cardinal), then the stored record when the canary
//                 is "ArTi" (41 72 54 69); "AnEc" (41 6E 45 63) alone marks an article that
//                 could not be converted for writing
//
// The 8 header bytes are one block (WriteBuffer / ReadBuffer). Articles are written in the
// order of their persistent identifiers; those of a table whose idents are not indexed in
// number order, and read back in that order (their numbers follow one another again). Reading without
// canaries (AvecCanaris False) reads the stored records back to back. A single article that cannot be
// converted or created is reported in the block's result and skipped; a broken canary, header or record stops
// the read with an exception. A short string whose length word exceeds its capacity is read cut to
// it and reported as an error of its article's conversion.

#include "data/persistence/NetTable.h"
#include "data/xi/XiClientServeur.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/serialisation/Erreur.h"

#include <atomic>
#include <memory>
#include <vector>

class TActionPostLectureArticle;
class TNetBase;
class TSerialiseurParametreRecord;
class TBaseXi;
class TDictionnaireConvertisseurs;
class TNetXi;
struct TTitreLectureNetXi;
struct TDescripteurNetXi;
using TClasseNetXi = const TDescripteurNetXi*;

// Answered by a conversion result that asks for the article to be skipped without an error.
struct IAbandonLectureArticle : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B42B3CEC-2EF9-4818-892A-80281F57C6DA}");
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
    TLX_CLASS(TErreurAbandonLectureArticle, TErreur)
    TLX_INTERFACES(IAbandonLectureArticle)
public:
    using TErreur::TErreur;
};

// The change notifier of a net table (the base's modification controller): told after each
// creation, modification and deletion made through the persistence handler.
struct INotificationModificationBase : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{1BE78E5F-C042-4EBA-87BA-DEC595E76740}");
    virtual void NotifierModification() = 0;
};

// The class reference of net tables of Xi tables: their virtual constructor.
struct TDescripteurNetXi : TDescripteurNetTable {
    TNetXi* (*FConstructeurNetXi)(TObject* ANetBase, const TypeVersion& AVersion,
                                  INotificationModificationBase* ANotification, const String& ANom,
                                  TXiClientServeur_* ATable, TBaseXi* ABaseXi);

    // Null for an abstract class.
    TNetXi* Construire(TObject* ANetBase, const TypeVersion& AVersion,
                       INotificationModificationBase* ANotification, const String& ANom,
                       TXiClientServeur_* ATable, TBaseXi* ABaseXi) const {
        return FConstructeurNetXi
                   ? FConstructeurNetXi(ANetBase, AVersion, ANotification, ANom, ATable, ABaseXi)
                   : nullptr;
    }

    template <class T>
    static constexpr TDescripteurNetXi Of(const char16_t* name, const TClassInfo* parent);
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
public:
    using TDescripteur = TDescripteurNetXi;
    TLX_CLASS(TNetXi, TCustomNetTable)
    TLX_INTERFACES(IPersistanceXi)
public:
    static constexpr uint32_t CanariArticle = 0x69547241;  // "ArTi"
    static constexpr uint32_t CanariNonEcrit = 0x63456E41; // "AnEc"
    // Blocks read straight into their rows from this many articles are read ahead on a helper
    // thread (LireArticlesEnAvance); 0: never.
    static inline uint32_t SeuilLectureEnAvance = 8192;
    // The articles the helper hands over at a time: each hand-over wakes the other thread, tens of
    // microseconds on a virtual machine, so lots of a few thousand keep them a small part of a
    // large table's read.
    static constexpr uint32_t ArticlesParLotEnAvance = 4096;
    // The threads that read a block ahead: 2 for a block of two lots or more whose records can
    // be stepped over without being read (each takes every other lot, and finds where the next
    // one starts by stepping over its own first), else 1. 0: one. Since the inserting thread
    // takes the rows a run at a time, one reader is the faster on any machine: two spend a
    // quarter of their time waking each other and the inserting thread (a million rows read in
    // 45 ms against 36 with one).
    static inline uint32_t FilsLectureEnAvance = 0;
    // The articles read so on the helper threads since the start, and the lots among them whose
    // start the lot before had been stepped over to find.
    static inline std::atomic<uint64_t> ArticlesLusEnAvance{0};
    static inline std::atomic<uint64_t> LotsSautesEnAvance{0};
    // Rows written between two calls of the file's IEcritureImageProgressive (EcrireDonnees).
    static inline int32_t ArticlesParAvanceeImage = 4096;

    // With a table, and unless the base's mode set holds SansPersistance, the net table
    // becomes the table's persistence handler (and stops being it when destroyed).
    TNetXi(TObject* ANetBase, const TypeVersion& AVersion, INotificationModificationBase* ANotification,
           const String& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi);
    ~TNetXi() override;

    // Sets the article count (the send set's size while partial sending is on, else the
    // table's article count), then writes.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Both empty the send set.
    void DebuterEnvoiPartiel() override;
    void TerminerEnvoiPartiel() override;
    // Raises EExceptionLectureStream "%s : Erreur lecture entête" when the 8 bytes cannot be
    // read.
    void LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    // Each article's result under "LireDonnee %s : Erreur chargement".
    void LireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    // The table's initial articles (unless SansArticlesInitiaux), then the post-table
    // converters of the read of an older file.
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
    // Raises EExceptionEcritureFichier "%s : Erreur écriture entête" when it cannot write.
    void EcrireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    // Each article's result under "Erreur écriture données de la table %s"; a number of entries
    // written other than the count raises EExceptionEcritureFichier.
    void EcrireDonnees(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) override;
    String GetNomDeLaClasse() override;
    int32_t NombreArticles() override;

    // Around an operation through the persistence handler; nothing here.
    virtual void AvantOperation(int32_t AGenre, uint32_t ANumero, const void* ARecord);
    virtual void ApresOperation(int32_t AGenre, uint32_t ANumero);
    // The stored record of the container: by the class itself with LectureEcritureSpecifique
    // (the buffer reset first when reading), else by the record serialiser.
    virtual void LireArticleStocke(IFormatter* AFormateur, TConteneurParametre* AConteneur);
    virtual void EcrireArticleStocke(IFormatter* AFormateur, TConteneurParametre* AConteneur);
    virtual void LireArticleSpecifique(IFormatter* AFormateur, void* AStocke);
    virtual void EcrireArticleSpecifique(IFormatter* AFormateur, const void* AStocke);
    // The stored record is the table's record and the conversions copy it whole, both ways:
    // the articles of a file are then read straight into their rows and written straight
    // from them. False here.
    virtual bool ConversionIdentique() const { return false; }
    // The serialiser that reads the articles straight into their rows (ConversionIdentique, a
    // record serialiser of the row's very type), or null.
    TSerialiseurParametreRecord* SerialiseurDansRangs();
    bool AvecActionsPostLecture() const { return FActionsPostLecture && !FActionsPostLecture->empty(); }
    // Journals a change made through the persistence handler (the transactional net table
    // builds the command).
    virtual void EnregistrerModification(int32_t AGenre, uint32_t ANumero) = 0;
    // "Article inexistant <block name> (<class name>)".
    virtual void MessageArticleInexistant(String& ATexte);

    // The persistence handler. A refusal is raised from a base result: EResultatAnnulation
    // when a unique index refused the record (the index's text is carried), else EResultat.
    uint32_t Creer(void* ARecord) override;
    bool Modifier(uint32_t ANumero, void* ARecord) override;
    // The journal entry is recorded before the deletion is attempted.
    bool Supprimer(uint32_t ANumero) override;
    String GetNom() override { return NomDonnee(); }

    // The table owns the actions it is given.
    void AjouterActionPostLecture(TActionPostLectureArticle* AAction);
    // Replays one article command (kind 0 creation, 1 modification, 2 deletion) of the
    // identifier, with its stored record. While the base reads its file (LectureDonnees) the
    // hooks of live changes are not called. A modification or deletion of an identifier that
    // no longer exists does nothing and reports nothing.
    void AppliquerCommande(const void* AStocke, int32_t AGenre, ComPtr<IResultat>& AResultat,
                           uint32_t AIdent);
    // The article's identifier, and its stored record in the container (kind 1).
    void PreparerArticleStocke(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur);
    // One stored record (no canary) read into a table record (kind 0), or written from one; a
    // conversion error is dropped.
    void LireArticleDansRecord(void* ARecord, IFormatter* AFormateur);
    void EcrireArticleDepuisRecord(const void* ARecord, IFormatter* AFormateur);

    TXiClientServeur_* Table() const { return FTable; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    // The count read from the header, or set before writing.
    int32_t NombreArticlesEntete() const { return FNombreArticles; }
    // The persistent identifiers written while partial sending is on.
    TypeEnsembleCardinal& EnsembleEnvoi() { return FEnsembleEnvoi; }
    // Set by the base while it reads an older file, null otherwise (not owned).
    void SetDictionnaireConvertisseurs(TDictionnaireConvertisseurs* ADictionnaire) {
        FDictionnaireConvertisseurs = ADictionnaire;
    }
    TDictionnaireConvertisseurs* DictionnaireConvertisseurs() const { return FDictionnaireConvertisseurs; }

protected:
    // One entry: its canary and stored record. False when the article does not exist (the
    // result says so and nothing is written).
    bool EcrireArticle(IFormatter* AFormateur, uint32_t ANumero, ComPtr<IResultat>& AResultat);
    void LireArticle(IFormatter* AFormateur, ComPtr<IResultat>& AResultat);

private:
    // The state of a block being read or written (FFluxBloc...), set for its scope.
    class TPorteeBloc {
    public:
        TPorteeBloc(TNetXi& ATable, const TFluxEnPlace& AFlux);
        ~TPorteeBloc();
        TPorteeBloc(const TPorteeBloc&) = delete;
        TPorteeBloc& operator=(const TPorteeBloc&) = delete;

    private:
        TNetXi& FTable;
    };
    // An article whose row is its stored record, after its canary (FBlocDansArticles).
    void LireArticleDansRang(ComPtr<IResultat>& AResultat);
    // The end of that read, ARecord read with the serialiser's error AErreur: inserted (then the
    // post-read actions), the reports under the article's title ATitre (one for a block's rows:
    // its text is made at its first use, the same for each).
    void InsererArticleDansRang(void* ARecord, const String& AErreur, ComPtr<IResultat>& AResultat,
                                TTitreLectureNetXi& ATitre);
    // A large block read straight into its rows: one helper thread, or two taking the lots in
    // turn (FilsLectureEnAvance), read the canaries and records a few lots ahead, while this
    // thread inserts them in their order; entries decoded before the read, when they are offered
    // for this block (EntreesAnticipeesNetXi.h), are inserted first, the rest read so. What it
    // reports, inserts and raises, and where it leaves the stream, are those of the
    // article-by-article read. False when the block is not one for it or a thread cannot start:
    // ALus entries are read then (those decoded before), the article-by-article read does the rest.
    bool LireArticlesEnAvance(ComPtr<IResultat>& AResultat, const String& ATitre, uint32_t& ALus);
    // The end of an article's read, its record complete: inserted under its ident, then
    // ApresLectureArticle (with AStocke, the stored form read; null: the row is that form) and
    // the post-read actions, their reports under ATitre.
    void InsererArticleLu(void* ARecord, const void* AStocke, ComPtr<IResultat>& AResultat,
                          TTitreLectureNetXi& ATitre);
    // EExceptionEcritureFichier when the canary cannot be written.
    void EcrireCanari(IFormatter* AFormateur, uint32_t ACanari);
    void CopierArticle(uint32_t ANumero, void* ARecord) const;
    String TexteIndexRefusant() const;
    void Notifier();
    // The owning net base as a TNetBase, null when it is none. The owner never changes, so the
    // cast, about 700 instructions through the base's interfaces, is kept once it found the
    // base, instead of made at every change of a row.
    TNetBase* NetBaseTypee();

    TXiClientServeur_* FTable;
    TBaseXi* FBaseXi;
    bool FGestionnaireInstalle = false;
    int32_t FNombreArticles = 0;
    TypeEnsembleCardinal FEnsembleEnvoi;
    ComPtr<INotificationModificationBase> FNotification;
    TNetBase* FNetBaseTypee = nullptr;
    TDictionnaireConvertisseurs* FDictionnaireConvertisseurs = nullptr;
    std::unique_ptr<std::vector<std::unique_ptr<TActionPostLectureArticle>>> FActionsPostLecture;
    // While LireDonnees reads the block: the table's default record, filled once for all its
    // articles (a table's defaults may ask services and format texts).
    const void* FDefautLecture = nullptr;
    // While LireDonnees reads or EcrireDonnees writes the block: the formatter with its
    // direct streams and the record serialiser (nil when the table has another), looked up
    // once; whether the articles go straight into and out of their rows (ConversionIdentique).
    const TFluxEnPlace* FFluxBloc = nullptr;
    TSerialiseurParametreRecord* FSerialiseurBloc = nullptr;
    bool FBlocDansArticles = false;
};

template <class T>
constexpr TDescripteurNetXi TDescripteurNetXi::Of(const char16_t* name, const TClassInfo* parent) {
    TDescripteurNetXi d{TDescripteurNetTable::Of<T>(name, parent), nullptr};
    if constexpr (!std::is_abstract_v<T> &&
                  std::is_constructible_v<T, TObject*, const TypeVersion&, INotificationModificationBase*,
                                          const String&, TXiClientServeur_*, TBaseXi*>)
        d.FConstructeurNetXi = [](TObject* ANetBase, const TypeVersion& AVersion,
                                  INotificationModificationBase* ANotification, const String& ANom,
                                  TXiClientServeur_* ATable, TBaseXi* ABaseXi) -> TNetXi* {
            return new T(ANetBase, AVersion, ANotification, ANom, ATable, ABaseXi);
        };
    return d;
}

namespace netxi_messages {
inline constexpr const char16_t* SArticleInexistant = u"Article inexistant %s (%s)";
inline constexpr const char16_t* SErreurLectureEntete = u"%s : Erreur lecture entête";
inline constexpr const char16_t* SNombreArticlesNegatif = u"%s : Entête corrompu, nombre d'articles négatif (%d)";
inline constexpr const char16_t* SErreurEcritureEntete = u"%s : Erreur écriture entête";
inline constexpr const char16_t* SErreurEcritureDonnees = u"Erreur écriture données de la table %s";
inline constexpr const char16_t* SDemandeEcritureInexistant = u"Demande écriture article inexistant";
inline constexpr const char16_t* SException = u"Exception = ";
inline constexpr const char16_t* SLireDonneeErreurChargement = u"LireDonnee %s : Erreur chargement";
inline constexpr const char16_t* SCanaryNonVerifie = u"%s - Canary article non vérifié (décalage ?)";
inline constexpr const char16_t* SArticleNonEcrit = u"%s - Article non écrit";
inline constexpr const char16_t* SErreurConvertion = u"LireArticle %s : Erreur de convertion";
inline constexpr const char16_t* SIdentNul = u"LireArticle %s : Ident = 0";
inline constexpr const char16_t* SErreurCreation = u"LireArticle %s : Erreur de création - %s";
inline constexpr const char16_t* SImpossibleModifier = u"Impossible de modifier unarticle (%s) - Erreur = %d";
inline constexpr const char16_t* SImpossibleSupprimer =
    u"Impossible de supprimer un article (%s) - Erreur = %d";
inline constexpr const char16_t* SImpossibleCreer = u"Impossible de créer un article (%s) - Erreur = %d";
} // namespace netxi_messages
