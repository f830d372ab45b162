#include "engine/resources/WinMEF.h"

#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/collections/EnsembleDe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"

namespace {

bool LireMEF(uint32_t ANumero, TypeMEF& AMEF) {
    TBaseXiBrv* base = BaseXiMoteur();
    return base != nullptr && ANumero != 0 && base->XiMEF()->TryLireArticle(ANumero, AMEF);
}

template <class FChamp>
String ChampMEF(uint32_t ANumero, FChamp AChamp) {
    TypeMEF mef;
    return LireMEF(ANumero, mef) ? AChamp(mef) : String();
}

} // namespace

bool ChercherMEFParCodes(const String& ACode, const String& ACode2) {
    TXiMEF* table = BaseXiMoteur()->XiMEF();
    table->Courant().Contenu.Code = ACode;
    table->Courant().Contenu.Code2 = ACode2;
    table->Courant().Chercher(table->IndexCodes);
    return XiDerniereErreur == 1;
}

bool ChercherMEFParLibelleLong(const String& ALibelleLong) {
    TXiMEF* table = BaseXiMoteur()->XiMEF();
    table->Courant().Contenu.LibelleLong = ALibelleLong;
    table->Courant().Chercher(table->IndexLibelleLong);
    return XiDerniereErreur == 1;
}

int32_t ParcourirMEFsDeLaClasse(uint32_t ANumeroClasse, TypeCallbackMEF ACallback, void* AData) {
    TBaseXiBrv* base = BaseXiMoteur();
    TXiRelationClasseMEF* liens = base->XiRelationClasseMEF();
    TSauvegardeCourant gardeLien(liens);
    TSauvegardeCourant gardeMEF(base->XiMEF());
    for (uint32_t lien : liens->LiensDeClasseMEF(ANumeroClasse)) {
        liens->Courant().Acceder(lien);
        base->XiMEF()->Courant().Acceder(liens->Courant().Contenu.NumeroMEF);
        if (const int32_t r = ACallback(base, AData); r != 0) return r;
    }
    return 0;
}

int32_t ParcourirMEFsDeLaClasseCourante(TypeCallbackMEF ACallback, void* AData) {
    return ParcourirMEFsDeLaClasse(BaseXiMoteur()->XiClasse()->Courant().NumeroArticleCourant(), ACallback, AData);
}

int32_t AjouterMEFCourant(TBaseXiBrv* ABase, void* AData) {
    static_cast<TypeEnsembleCardinal*>(AData)->Add(ABase->XiMEF()->Courant().NumeroArticleCourant());
    return 0;
}

std::vector<std::pair<String, uint32_t>> TMEF::RemplirListeFormations() {
    std::vector<std::pair<String, uint32_t>> liste;
    TXiMEF* table = BaseXiMoteur()->XiMEF();
    std::vector<uint32_t> numeros;
    table->IndexLibelleLong->NumerosDansOrdre(numeros);
    for (uint32_t n : numeros) liste.emplace_back(table->GetArticleExistant(n)->Contenu().LibelleLong, n);
    return liste;
}

std::vector<uint32_t> TMEF::Liste_DeClasse(uint32_t ANumeroClasse) {
    TXiRelationClasseMEF* liens = BaseXiMoteur()->XiRelationClasseMEF();
    std::vector<uint32_t> mefs;
    for (uint32_t lien : liens->LiensDeClasseMEF(ANumeroClasse))
        mefs.push_back(liens->GetArticleExistant(lien)->Contenu().NumeroMEF);
    return mefs;
}

int32_t TMEF::NbMEFs_DeClasse(uint32_t ANumeroClasse) { return int32_t(Liste_DeClasse(ANumeroClasse).size()); }

bool TMEF::MEFSansClasse(uint32_t ANumeroMEF) {
    return BaseXiMoteur()->XiRelationClasseMEF()->LiensDeMEF(ANumeroMEF).empty();
}

uint32_t TMEF::EffectifMEF(uint32_t ANumeroMEF) {
    TypeMEF mef;
    return LireMEF(ANumeroMEF, mef) ? mef.EffectifMEF : 0;
}

String TMEF::StrCodeMEF(uint32_t ANumeroMEF) {
    return ChampMEF(ANumeroMEF, [](const TypeMEF& m) { return m.Code; });
}
String TMEF::StrCode2MEF(uint32_t ANumeroMEF) {
    return ChampMEF(ANumeroMEF, [](const TypeMEF& m) { return m.Code2; });
}
String TMEF::StrLibelleLongMEF(uint32_t ANumeroMEF) {
    return ChampMEF(ANumeroMEF, [](const TypeMEF& m) { return m.LibelleLong; });
}
String TMEF::StrEffectifParClasseMEF(uint32_t ANumeroMEF) {
    return ChampMEF(ANumeroMEF, [](const TypeMEF& m) {
        return m.EffectifParClasse == 0 ? String(u"-") : UIntToStr(m.EffectifParClasse);
    });
}
String TMEF::StrEffectifMEFMEF(uint32_t ANumeroMEF) {
    return ChampMEF(ANumeroMEF, [](const TypeMEF& m) { return UIntToStr(m.EffectifMEF); });
}
