#include "tables/marks/TableBrv_Devoir.h"

#include "foundation/math/VqFactoryGUID.h"
#include "tables/timetable/TableBrv_Service.h"

#include <chrono>
#include <thread>

TLX_CLASS_IMPL(TXiDevoir_Base)
TLX_CLASS_IMPL(TXiDevoir)

TXiDevoir_Base::TXiDevoir_Base(TXiService* AServices) : FServices(AServices) {
    IndexServiceDate = DeclarerIndex(false, {u"NumeroService", u"DateDevoir"});
    IndexDate = DeclarerIndex(false, {u"DateDevoir"});
    IndexExtraits = DeclarerIndex(false, {u"!EstExtraitPeriode", u"!EstExtraitListe"});
    IndexCreationService = DeclarerIndex(false, {u"DateCreation", u"NumeroService"});
    IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
}

void TXiDevoir_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, false);
}

void TXiDevoir::RemplirArticleDefaut(TypeDevoir& ARecord) {
    TXiDevoir_Base::RemplirArticleDefaut(ARecord);
    ARecord.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
    ARecord.Moyenne = NoteNonCalculable;
    ARecord.EstExtraitListe = true;
    ARecord.EstExtraitPeriode = true;
}

int32_t TXiDevoir::NombreDevoirsDuService(uint32_t AService) {
    TypeDevoir cle{};
    cle.NumeroService = AService;
    return IndexServiceDate->NombreCorrespondants(cle, 1);
}

uint32_t TXiDevoir::ChercherParDateCreation(uint32_t AService, TDateTime ADateCreation) {
    TypeDevoir cle{};
    cle.NumeroService = AService;
    cle.DateCreation = ADateCreation;
    return IndexCreationService->Chercher(cle);
}

TDateTime TXiDevoir::DateDuDevoir(uint32_t ANumero) const {
    TArticle<TypeDevoir>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().DateDevoir : TDateTime();
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& ARecord, uint32_t ANumeroPropre) {
    for (;;) {
        TypeDevoir cle{};
        cle.NumeroService = ARecord.NumeroService;
        cle.DateCreation = ARecord.DateCreation;
        bool autre = false;
        for (uint32_t numero : IndexCreationService->NumerosCorrespondants(cle))
            if (numero != ANumeroPropre) autre = true;
        if (!autre) return;
        const TDateTime maintenant = Now();
        if (maintenant == ARecord.DateCreation)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            ARecord.DateCreation = maintenant;
    }
}
