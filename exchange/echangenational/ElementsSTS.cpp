#include "exchange/echangenational/ElementsSTS.h"

#include "exchange/echangenational/ArticleImportExport.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/importdb/TablesTransitoires.h"

namespace echange_national {

String NomTypeArticle(int32_t ATypeArticle) {
    static constexpr const char16_t* kNoms[NombreTypesArticle] = {
        u"AR_AUCUN",       u"AR_UAJ",          u"AR_ANNEE_SCOLAIRE",   u"AR_ACADEMIE",
        u"AR_TYPE_AHE",    u"AR_CIVILITE",     u"AR_MEFSTAT4",         u"AR_TAUX_POND",
        u"AR_MOD_COURS",   u"AR_CONTRAT",      u"AR_MATIERE",          u"AR_MEF",
        u"AR_PROGRAMME",   u"AR_SALLECOURS",   u"AR_INDIVIDU",         u"AR_PROF_PRINC",
        u"AR_DIVISION",    u"AR_GROUPE",       u"AR_SERVICE",          u"AR_MEF_APPARTENANCE",
        u"AR_DIVISION_APPARTENANCE", u"AR_FONCTION", u"AR_GRADE",      u"AR_ENSEIGNANT",
        u"AR_INDEMNITE",   u"AR_ARE",          u"AR_PROF_DISC",        u"AR_HORAIRE",
        u"AR_ALTERNANCE",  u"AR_SEMAINE",      u"AR_COURS"};
    return ATypeArticle >= 0 && ATypeArticle < NombreTypesArticle ? String(kNoms[ATypeArticle]) : String();
}

TListeAssociationsCleBase::TListeAssociationsCleBase(TypeSchemaImportExport ASchema, bool AExporterLTlx,
                                                     bool AExporterLesSalles)
    : FSchema(ASchema), FExporterLTlx(AExporterLTlx), FExporterLesSalles(AExporterLesSalles) {
    Remplir();
}

void TListeAssociationsCleBase::Reinitialiser(TypeSchemaImportExport ASchema) {
    FSchema = ASchema;
    Remplir();
}

void TListeAssociationsCleBase::Ajouter(TypeArticle AType, const String& ANom, const String& AValeurSiConstante,
                                        bool ADoitAvoirDesFils, const String& ANomBalisePere,
                                        TypeArticle AArticleType, TypeNoeud ATypeNoeud) {
    auto info = std::make_unique<TAssociationCleBase>();
    info->FNom = ANom;
    info->FType = ATypeNoeud;
    info->FArticleType = AArticleType;
    info->FNomBalisePere = ANomBalisePere;
    if (ATypeNoeud == TN_NoeudValeurConstante) info->FValeurSiConstante = AValeurSiConstante;
    info->FDoitAvoirDesFils = ADoitAvoirDesFils;
    FList[AType].push_back(std::move(info));
}

void TListeAssociationsCleBase::Remplir() {
    for (auto& liste : FList) liste.clear();
    // One row: list, element, enclosing element, record kind, node kind (removed when empty apart).
    const auto a = [this](TypeArticle AListe, const char16_t* ANom, const char16_t* APere, TypeArticle AType,
                          TypeNoeud ANoeud, bool AVide = false, const char16_t* AConstante = u"") {
        Ajouter(AListe, ANom, AConstante, AVide, APere, AType, ANoeud);
    };
    if (FSchema == sieTlxVersSTS) {
        a(AR_AUCUN, u"TLX_STS", u"", AR_AUCUN, TN_NoeudRacine);
        a(AR_AUCUN, u"PARAMETRES", u"TLX_STS", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"DONNEES", u"TLX_STS", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"UAJ", u"PARAMETRES", AR_UAJ, TN_NoeudTableChamp);
        a(AR_AUCUN, u"ANNEE_SCOLAIRE", u"PARAMETRES", AR_ANNEE_SCOLAIRE, TN_NoeudTableChamp);
        a(AR_AUCUN, u"APPLICATION_SOURCE", u"PARAMETRES", AR_AUCUN, TN_NoeudValeurConstante, false,
          u"EDITEUR_PRIVE");
        a(AR_AUCUN, u"HORAIRES", u"DONNEES", AR_HORAIRE, TN_NoeudTable);
        a(AR_AUCUN, u"ALTERNANCES", u"DONNEES", AR_ALTERNANCE, TN_NoeudTable);
        if (FExporterLesSalles) a(AR_AUCUN, u"SALLES_COURS", u"DONNEES", AR_SALLECOURS, TN_NoeudTable, true);
        a(AR_AUCUN, u"INDIVIDUS", u"DONNEES", AR_INDIVIDU, TN_NoeudTable);
        a(AR_AUCUN, u"STRUCTURE", u"DONNEES", AR_AUCUN, TN_NoeudConteneur);
        a(AR_HORAIRE, u"HORAIRE", u"HORAIRES", AR_HORAIRE, TN_NoeudArticle);
        a(AR_ALTERNANCE, u"ALTERNANCE", u"ALTERNANCES", AR_ALTERNANCE, TN_NoeudArticle);
        a(AR_ALTERNANCE, u"SEMAINES", u"ALTERNANCE", AR_SEMAINE, TN_NoeudTable);
        a(AR_SEMAINE, u"DATE_DEBUT_SEMAINE", u"SEMAINES", AR_SEMAINE, TN_NoeudTableChamp);
        if (FExporterLesSalles) a(AR_SALLECOURS, u"SALLE_COURS", u"SALLES_COURS", AR_SALLECOURS, TN_NoeudArticle);
        a(AR_INDIVIDU, u"INDIVIDU", u"INDIVIDUS", AR_INDIVIDU, TN_NoeudArticle);
        a(AR_AUCUN, u"DIVISIONS", u"STRUCTURE", AR_DIVISION, TN_NoeudTable);
        a(AR_AUCUN, u"GROUPES", u"STRUCTURE", AR_GROUPE, TN_NoeudTable);
        a(AR_INDIVIDU, u"INDEMNITES", u"INDIVIDU", AR_INDEMNITE, TN_NoeudTable);
        a(AR_INDIVIDU, u"ARES", u"INDIVIDU", AR_ARE, TN_NoeudTable);
        a(AR_DIVISION, u"DIVISION", u"DIVISIONS", AR_DIVISION, TN_NoeudArticle);
        a(AR_GROUPE, u"GROUPE", u"GROUPES", AR_GROUPE, TN_NoeudArticle);
        a(AR_INDEMNITE, u"INDEMNITE", u"INDEMNITES", AR_INDEMNITE, TN_NoeudArticle);
        a(AR_ARE, u"ARE", u"ARES", AR_ARE, TN_NoeudArticle);
        a(AR_DIVISION, u"SERVICES", u"DIVISION", AR_SERVICE, TN_NoeudTable);
        a(AR_GROUPE, u"DIVISIONS_APPARTENANCE", u"GROUPE", AR_DIVISION_APPARTENANCE, TN_NoeudTable);
        a(AR_GROUPE, u"SERVICES", u"GROUPE", AR_SERVICE, TN_NoeudTable);
        a(AR_SERVICE, u"SERVICE", u"SERVICES", AR_SERVICE, TN_NoeudArticle);
        a(AR_SERVICE, u"ENSEIGNANTS", u"SERVICE", AR_ENSEIGNANT, TN_NoeudTable);
        a(AR_DIVISION_APPARTENANCE, u"DIVISION_APPARTENANCE", u"DIVISIONS_APPARTENANCE", AR_DIVISION_APPARTENANCE,
          TN_NoeudArticle);
        a(AR_ENSEIGNANT, u"ENSEIGNANT", u"ENSEIGNANTS", AR_ENSEIGNANT, TN_NoeudArticle);
        if (FExporterLTlx) {
            a(AR_ENSEIGNANT, u"COURS_RATTACHES", u"ENSEIGNANT", AR_COURS, TN_NoeudTable, true);
            a(AR_COURS, u"COURS", u"COURS_RATTACHES", AR_COURS, TN_NoeudArticle);
        }
    } else if (FSchema == sieSTSVersTlx) {
        a(AR_AUCUN, u"STS_TLX", u"", AR_AUCUN, TN_NoeudRacine);
        a(AR_AUCUN, u"PARAMETRES", u"STS_TLX", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"NOMENCLATURES", u"STS_TLX", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"DONNEES", u"STS_TLX", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"STRUCTURE", u"DONNEES", AR_AUCUN, TN_NoeudConteneur);
        a(AR_AUCUN, u"UAJ", u"PARAMETRES", AR_UAJ, TN_NoeudTableArticle);
        a(AR_AUCUN, u"ANNEE_SCOLAIRE", u"PARAMETRES", AR_ANNEE_SCOLAIRE, TN_NoeudTableArticle);
        struct TNomenclature {
            const char16_t* Table;
            const char16_t* Article;
            TypeArticle Type;
        };
        static constexpr TNomenclature kNomenclatures[] = {
            {u"TYPES_AHE", u"TYPE_AHE", AR_TYPE_AHE},   {u"CIVILITES", u"CIVILITE", AR_CIVILITE},
            {u"MEFSTATS4", u"MEFSTAT4", AR_MEFSTAT4},   {u"TAUX_PONDS", u"TAUX_POND", AR_TAUX_POND},
            {u"MODS_COURS", u"MOD_COURS", AR_MOD_COURS}, {u"CONTRATS", u"CONTRAT", AR_CONTRAT},
            {u"MATIERES", u"MATIERE", AR_MATIERE},      {u"MEFS", u"MEF", AR_MEF},
            {u"PROGRAMMES", u"PROGRAMME", AR_PROGRAMME}};
        for (const TNomenclature& n : kNomenclatures) a(AR_AUCUN, n.Table, u"NOMENCLATURES", n.Type, TN_NoeudTable);
        a(AR_AUCUN, u"INDIVIDUS", u"DONNEES", AR_INDIVIDU, TN_NoeudTable);
        a(AR_AUCUN, u"DIVISIONS", u"STRUCTURE", AR_DIVISION, TN_NoeudTable);
        a(AR_AUCUN, u"GROUPES", u"STRUCTURE", AR_GROUPE, TN_NoeudTable);
        a(AR_UAJ, u"ACADEMIE", u"UAJ", AR_ACADEMIE, TN_NoeudTableArticle);
        for (const TNomenclature& n : kNomenclatures) a(n.Type, n.Article, n.Table, n.Type, TN_NoeudArticle);
        a(AR_INDIVIDU, u"PROFS_PRINC", u"INDIVIDU", AR_PROF_PRINC, TN_NoeudTable);
        a(AR_INDIVIDU, u"DISCIPLINES", u"INDIVIDU", AR_PROF_DISC, TN_NoeudTable);
        a(AR_INDIVIDU, u"INDIVIDU", u"INDIVIDUS", AR_INDIVIDU, TN_NoeudArticle);
        a(AR_PROF_PRINC, u"PROF_PRINC", u"PROFS_PRINC", AR_PROF_PRINC, TN_NoeudArticle);
        a(AR_PROF_DISC, u"DISCIPLINE", u"DISCIPLINES", AR_PROF_DISC, TN_NoeudArticle);
        a(AR_DIVISION, u"DIVISION", u"DIVISIONS", AR_DIVISION, TN_NoeudArticle);
        a(AR_DIVISION, u"MEFS_APPARTENANCE", u"DIVISION", AR_MEF_APPARTENANCE, TN_NoeudTable);
        a(AR_DIVISION, u"SERVICES", u"DIVISION", AR_SERVICE, TN_NoeudTable);
        a(AR_GROUPE, u"GROUPE", u"GROUPES", AR_GROUPE, TN_NoeudArticle);
        a(AR_GROUPE, u"DIVISIONS_APPARTENANCE", u"GROUPE", AR_DIVISION_APPARTENANCE, TN_NoeudTable);
        a(AR_GROUPE, u"MEFS_APPARTENANCE", u"GROUPE", AR_MEF_APPARTENANCE, TN_NoeudTable);
        a(AR_GROUPE, u"SERVICES", u"GROUPE", AR_SERVICE, TN_NoeudTable);
        a(AR_MEF_APPARTENANCE, u"MEF_APPARTENANCE", u"MEFS_APPARTENANCE", AR_MEF_APPARTENANCE, TN_NoeudArticle);
        a(AR_DIVISION_APPARTENANCE, u"DIVISION_APPARTENANCE", u"DIVISIONS_APPARTENANCE", AR_DIVISION_APPARTENANCE,
          TN_NoeudArticle);
        a(AR_SERVICE, u"SERVICE", u"SERVICES", AR_SERVICE, TN_NoeudArticle);
        a(AR_SERVICE, u"ENSEIGNANTS", u"SERVICE", AR_ENSEIGNANT, TN_NoeudTable);
        a(AR_ENSEIGNANT, u"ENSEIGNANT", u"ENSEIGNANTS", AR_ENSEIGNANT, TN_NoeudArticle);
    }
}

TAssociationCleBase* TListeAssociationsCleBase::GetInfoBalisePourType(TypeArticle AType, int32_t AIndex) const {
    const auto& liste = FList[AType];
    return AIndex >= 0 && AIndex < int32_t(liste.size()) ? liste[size_t(AIndex)].get() : nullptr;
}

int32_t TListeAssociationsCleBase::GetNombreTotal() const {
    int32_t n = 0;
    for (const auto& liste : FList) n += int32_t(liste.size());
    return n;
}

TAssociationCleBase* TListeAssociationsCleBase::GetInfoBaliseDIndex(int32_t AIndex) const {
    if (AIndex < 0) return nullptr;
    for (const auto& liste : FList) {
        if (AIndex < int32_t(liste.size())) return liste[size_t(AIndex)].get();
        AIndex -= int32_t(liste.size());
    }
    return nullptr;
}

TAssociationCleBase* TListeAssociationsCleBase::GetInfoBalisePourTypeParNom(TypeArticle AType,
                                                                          StringView ANomBalise) const {
    for (const auto& info : FList[AType])
        if (info->FNom == ANomBalise) return info.get();
    return nullptr;
}

TAssociationCleBase* TListeAssociationsCleBase::GetInfoBaliseDeNom(StringView ANomBalise) const {
    for (const auto& liste : FList)
        for (const auto& info : liste)
            if (info->FNom == ANomBalise) return info.get();
    return nullptr;
}

TAssociationCleBase* TListeAssociationsCleBase::GetInfoBaliseRacine() const {
    for (const auto& liste : FList)
        for (const auto& info : liste)
            if (info->FType == TN_NoeudRacine) return info.get();
    return nullptr;
}

TListeAssociationsIDChampNomBalise::TListeAssociationsIDChampNomBalise(TImportExport* AImportExport,
                                                                       TypeArticle ATypeArticle)
    : FImportExport(AImportExport) {
    TTableImportExport* table = AImportExport ? AImportExport->TrouverTableDeTypeArticle(ATypeArticle) : nullptr;
    if (!table) return;
    // A class operation: asked of a fresh transient record of the table's class.
    TArticle_* a = CreerArticleTransitoire(table->ClasseArticle(), nullptr, IndiceArticleNul);
    if (!a) return;
    if (auto* article = dynamic_cast<TArticleImportExport*>(a)) article->DeclarerBalises(this);
    a->Recycler();
}

TAssociationIDChampNomBalise* TListeAssociationsIDChampNomBalise::Ajouter(const String& ANom, int32_t AId,
                                                                         bool AIsAttribute,
                                                                         bool ABaliseObligatoire) {
    auto tag = std::make_unique<TAssociationIDChampNomBalise>();
    tag->FNom = ANom;
    tag->FId = AId;
    tag->FIsAttribute = AIsAttribute;
    tag->FBaliseObligatoire = ABaliseObligatoire;
    FList.push_back(std::move(tag));
    FNomsUtf8.push_back(ToUtf8(ANom));
    return FList.back().get();
}

int32_t TListeAssociationsIDChampNomBalise::GetId(StringView ANom) const {
    bool attribut, obligatoire;
    return GetId(ANom, attribut, obligatoire);
}

int32_t TListeAssociationsIDChampNomBalise::GetId(StringView ANom, bool& AIsAttribute,
                                                  bool& ABaliseObligatoire) const {
    for (const auto& tag : FList)
        if (tag->FNom == ANom) {
            AIsAttribute = tag->FIsAttribute;
            ABaliseObligatoire = tag->FBaliseObligatoire;
            return tag->FId;
        }
    AIsAttribute = ABaliseObligatoire = false;
    return -1;
}

int32_t TListeAssociationsIDChampNomBalise::GetIdUtf8(std::string_view ANom) const {
    for (size_t i = 0; i < FNomsUtf8.size(); ++i)
        if (FNomsUtf8[i] == ANom) return FList[i]->FId;
    return -1;
}

TypeSchemaImportExport TListeAssociationsIDChampNomBalise::GetSchemaImportExport() const {
    return FImportExport ? FImportExport->GetSchemaImportExport() : sieSTSVersTlx;
}

TypeTraitementGEP TListeAssociationsIDChampNomBalise::GetTypeTraitement() const {
    return FImportExport ? FImportExport->GetTypeTraitement() : TG_Aucun;
}

} // namespace echange_national
