#pragma once
// Net tables: net data blocks that hold records of one stored record type. The table's
// record serialiser writes and reads the stored record of the article at hand, which lives
// in the table's one serialiser container; a stored table converts between its stored record
// and the in-memory record of its table (StockeVersMemoire / MemoireVersStocke).
//
// The options and the record serialiser come from virtual class methods of the stored-table
// class (GetOptionsArticles, CreerSerialisateurArticle); a C++ constructor cannot reach the
// derived class's, so they are created on first use, in that order, then the container.

#include "data/persistence/NetDonnee.h"
#include "data/persistence/SerialiseurParametre.h"

#include <memory>

class TCustomNetTable;
struct TDescripteurNetTable;
using TClasseNetTable = const TDescripteurNetTable*;

struct TypeOptionsArticles {
    // Stored records are written and read by the class itself (LireArticleSpecifique /
    // EcrireArticleSpecifique) instead of the record serialiser.
    bool LectureEcritureSpecifique = false;
    // Every article entry read begins with a canary. Writing always puts canaries.
    bool AvecCanaris = true;
};

// The class reference of net tables: two virtual class methods.
struct TDescripteurNetTable : TDescripteurObjetSerialisable {
    TypeOptionsArticles (*FGetOptionsArticles)(TClasseNetTable Self);
    void (*FCreerSerialisateurArticle)(TClasseNetTable Self, const TypeOptionsArticles& AOptions,
                                       std::unique_ptr<TSerialiseurParametre>& ASerialiseur);

    TypeOptionsArticles GetOptionsArticles() const { return FGetOptionsArticles(this); }
    void CreerSerialisateurArticle(const TypeOptionsArticles& AOptions,
                                   std::unique_ptr<TSerialiseurParametre>& ASerialiseur) const {
        FCreerSerialisateurArticle(this, AOptions, ASerialiseur);
    }

    template <class T>
    static constexpr TDescripteurNetTable Of(const char16_t* name, const TClassInfo* parent) {
        return {TDescripteurObjetSerialisable::Of<T>(name, parent), &T::GetOptionsArticles,
                &T::CreerSerialisateurArticle};
    }
};

class TCustomNetTable : public TCustomNetDonnee {
public:
    using TDescripteur = TDescripteurNetTable;
    TLX_CLASS(TCustomNetTable, TCustomNetDonnee)
public:
    // AVersion: the version from which base files hold this layout.
    TCustomNetTable(TObject* ANetBase, const TypeVersion& AVersion, const String& ANom);
    ~TCustomNetTable() override;

    // Records through the record serialiser, with canaries.
    static TypeOptionsArticles GetOptionsArticles(TClasseNetTable Self);
    // Abstract: EAbstractError. Stored tables give CreerSerialiseurParametre<TypeStocke>().
    static void CreerSerialisateurArticle(TClasseNetTable Self, const TypeOptionsArticles& AOptions,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur);

    // Kinds: 0 creation, 1 modification, 2 deletion.
    virtual void AvantModification(int32_t AGenre, uint32_t ANumero);
    virtual void ApresModification(int32_t AGenre, uint32_t ANumero);
    virtual void TraitementAnnexe3(ComPtr<IResultat>& AResultat);
    // The stored record into the table's record (identifiers of references translated).
    virtual void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                                   int32_t AGenre) = 0;
    virtual void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>& AResultat,
                                   uint32_t ANumero, int32_t AGenre) = 0;
    virtual int32_t NombreArticles() = 0;
    // A flag of the net base's mode set is included, or excluded.
    virtual void DebuterEtat(int32_t AEtat);
    virtual void TerminerEtat(int32_t AEtat);
    // Once a new base has been created.
    virtual void InitialiserNouvelleBase();
    // An article read (from the file or a replayed command) is in the table under ANumero;
    // AMemoire is the record it was made from (after a read from the file, its strings and
    // arrays have moved into the article).
    virtual void ApresLectureArticle(const void* AStocke, uint32_t ANumero, ComPtr<IResultat>& AResultat,
                                     void* AMemoire);

    TClasseNetTable ClasseNetTable() const { return static_cast<TClasseNetTable>(ClassType()); }
    // Created on first use; a stored-table family may change them before the first read.
    TypeOptionsArticles& OptionsArticles();
    TSerialiseurParametre* Serialiseur();
    // The container of the record serialiser, named after the class.
    TConteneurParametre* Conteneur();
    // An unnamed container lent to a command's article for its life, and its return: made once
    // and lent again, as every journaled change of the table would otherwise make and free one.
    // One lent already (a command made while another lives) is a new one; a second one returned
    // is destroyed.
    std::unique_ptr<TConteneurParametre> PreterConteneurCommande();
    void RendreConteneurCommande(std::unique_ptr<TConteneurParametre> AConteneur);

private:
    void PreparerArticles();

    bool FArticlesPrepares = false;
    TypeOptionsArticles FOptions;
    std::unique_ptr<TSerialiseurParametre> FSerialiseur;
    std::unique_ptr<TConteneurParametre> FConteneur;
    std::unique_ptr<TConteneurParametre> FConteneurCommande; // not lent now
};
