#include "services/letters/ServiceMedia.h"

#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/schoollife/TableBrv_Media.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

TLX_CLASS_IMPL(TServiceMedia)

void TServiceMedia::DeclarerProxies() {
    TXiMedia* t = Base()->XiMedia();
    const TDeclarationService& d = IServiceMedia::Declaration();
    EnregistrerService(d, 10, ParametresArticlesParNom(d, {{u"ANumeroMedia", t}, {u"ANumeroCree", t}}, {}));
}

void TServiceMedia::Creer(const String& ACode, const String& ALibelle, bool AEnvoi, uint32_t& ANumeroCree) {
    TXiMedia* t = Base()->XiMedia();
    TypeMedia m{};
    t->RemplirArticleDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    m.Envoi = AEnvoi;
    ANumeroCree = t->CreerArticle(m);
}

void TServiceMedia::ModifierLibelle(uint32_t ANumeroMedia, const String& ALibelle) {
    TXiMedia* t = Base()->XiMedia();
    VerifierModificationAutorisee(t, ANumeroMedia);
    ModifierLigneLue<TypeMedia>(t, ANumeroMedia, [&](TypeMedia& m) { m.Libelle = ALibelle; });
}

void TServiceMedia::ModifierCode(uint32_t ANumeroMedia, const String& ACode) {
    TXiMedia* t = Base()->XiMedia();
    VerifierModificationAutorisee(t, ANumeroMedia);
    ModifierLigneLue<TypeMedia>(t, ANumeroMedia, [&](TypeMedia& m) { m.Code = ACode; });
}

void TServiceMedia::Supprimer(uint32_t ANumeroMedia) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiMedia(), ANumeroMedia);
    EnTransaction([&] {
        if (const std::vector<uint32_t> communications = b->XiCommunication()->CommunicationsDuMedia(ANumeroMedia);
            !communications.empty()) {
            const ComPtr<IServiceCommunication> s = Fournisseur<IServiceCommunication>();
            for (uint32_t c : communications) {
                TypeCommunication communication{};
                b->XiCommunication()->LireArticle(c, communication);
                communication.NumeroMedia = 0;
                s->Modifier(c, communication);
            }
        }
        TXiSuiviAbsenceRetard* suivis = b->XiSuiviAbsenceRetard();
        const std::vector<uint32_t> envois = suivis->SuivisDeMediaEnvoi(ANumeroMedia);
        const std::vector<uint32_t> reponses = suivis->SuivisDeMediaReponse(ANumeroMedia);
        if (!envois.empty() || !reponses.empty()) {
            const ComPtr<IServiceSuiviAbsenceRetard> s = Fournisseur<IServiceSuiviAbsenceRetard>();
            for (uint32_t n : envois) s->ModifierMedia(n, 0);
            for (uint32_t n : reponses) s->ModifierMediaDeReponse(n, 0);
        }
        b->XiMedia()->Supprimer(ANumeroMedia);
    });
}
