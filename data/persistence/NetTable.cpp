#include "data/persistence/NetTable.h"

TLX_CLASS_IMPL(TCustomNetTable)

TCustomNetTable::TCustomNetTable(TObject* ANetBase, const TypeVersion& AVersion, const String& ANom)
    : TCustomNetDonnee(ANetBase, ANom) {
    SetVersion(AVersion);
}

TCustomNetTable::~TCustomNetTable() {
    if (FSerialiseur && FConteneur) FSerialiseur->DetruireConteneur(FConteneur);
    if (FSerialiseur && FConteneurCommande) FSerialiseur->DetruireConteneur(FConteneurCommande);
}

TypeOptionsArticles TCustomNetTable::GetOptionsArticles(TClasseNetTable) {
    return {};
}

void TCustomNetTable::CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                                std::unique_ptr<TSerialiseurParametre>&) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TCustomNetTable::PreparerArticles() {
    if (FArticlesPrepares) return;
    const TClasseNetTable classe = ClasseNetTable();
    FOptions = classe->GetOptionsArticles();
    std::unique_ptr<TSerialiseurParametre> serialiseur;
    classe->CreerSerialisateurArticle(FOptions, serialiseur);
    std::unique_ptr<TConteneurParametre> conteneur = serialiseur->CreerConteneur(ClassName());
    FSerialiseur = std::move(serialiseur);
    FConteneur = std::move(conteneur);
    FArticlesPrepares = true;
}

TypeOptionsArticles& TCustomNetTable::OptionsArticles() {
    PreparerArticles();
    return FOptions;
}

TSerialiseurParametre* TCustomNetTable::Serialiseur() {
    PreparerArticles();
    return FSerialiseur.get();
}

TConteneurParametre* TCustomNetTable::Conteneur() {
    PreparerArticles();
    return FConteneur.get();
}

std::unique_ptr<TConteneurParametre> TCustomNetTable::PreterConteneurCommande() {
    if (FConteneurCommande) return std::move(FConteneurCommande);
    return Serialiseur()->CreerConteneur(String());
}

void TCustomNetTable::RendreConteneurCommande(std::unique_ptr<TConteneurParametre> AConteneur) {
    if (!AConteneur) return;
    if (!FConteneurCommande)
        FConteneurCommande = std::move(AConteneur);
    else
        Serialiseur()->DetruireConteneur(AConteneur);
}

void TCustomNetTable::AvantModification(int32_t, uint32_t) {}
void TCustomNetTable::ApresModification(int32_t, uint32_t) {}
void TCustomNetTable::TraitementAnnexe3(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
}
void TCustomNetTable::DebuterEtat(int32_t) {}
void TCustomNetTable::TerminerEtat(int32_t) {}
void TCustomNetTable::InitialiserNouvelleBase() {}

void TCustomNetTable::ApresLectureArticle(const void*, uint32_t, ComPtr<IResultat>& AResultat, void*) {
    AResultat = nullptr;
}
