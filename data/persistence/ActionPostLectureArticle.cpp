#include "data/persistence/ActionPostLectureArticle.h"

#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TActionPostLectureArticle)

namespace {
constexpr const char16_t* SExceptionDoExecuter = u"Exception TActionPostLectureArticle.DoExecuter";
} // namespace

void TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FActif) return;
    try {
        Executer(ANumeroArticle, AResultat);
    } catch (const Exception& e) {
        AResultat = ComPtr<IResultat>(new TErreur(String(SExceptionDoExecuter) + e.Message()));
    }
}
