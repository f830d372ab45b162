#include "services/people/ServiceRazeVerUtilisateur.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "users/ServicesBaseUtilisateurs.h"

TLX_CLASS_IMPL(TServiceRazeVerUtilisateur)

void TServiceRazeVerUtilisateur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    const TDeclarationService& d = IServiceRazeVerUtilisateur::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroResponsable", b->XiResponsable()},
                                                 {u"ANumeroPersonnel", b->XiPersonnel()}},
                                                {}));
}

template <class T, class Table>
void TServiceRazeVerUtilisateur::CreerCompte(Table* ATable, uint32_t ANumero, const String& AEmail,
                                             const String& AMotDePasse) {
    VerifierModificationAutorisee(ATable, ANumero);
    EnTransaction([&] {
        uint32_t compte = 0;
        Fournisseur<IServiceRazeVer>()->Creer(AEmail, AMotDePasse, compte);
        ModifierLigneLue<T>(ATable, ANumero, [&](T& APersonne) { APersonne.NumeroRazeVer = compte; });
    });
}

void TServiceRazeVerUtilisateur::CreerRazeVerProfesseur(uint32_t ANumeroProfesseur, const String& AEmail,
                                                        const String& AMotDePasse) {
    CreerCompte<TypeProfesseur>(Base()->XiProfesseur(), ANumeroProfesseur, AEmail, AMotDePasse);
}

void TServiceRazeVerUtilisateur::CreerRazeVerEleve(uint32_t ANumeroEleve, const String& AEmail,
                                                   const String& AMotDePasse) {
    CreerCompte<TypeEleve>(Base()->XiEleve(), ANumeroEleve, AEmail, AMotDePasse);
}

void TServiceRazeVerUtilisateur::CreerRazeVerResponsable(uint32_t ANumeroResponsable, const String& AEmail,
                                                         const String& AMotDePasse) {
    CreerCompte<TypeResponsable>(Base()->XiResponsable(), ANumeroResponsable, AEmail, AMotDePasse);
}

void TServiceRazeVerUtilisateur::CreerRazeVerPersonnel(uint32_t ANumeroPersonnel, const String& AEmail,
                                                       const String& AMotDePasse) {
    CreerCompte<TypePersonnel>(Base()->XiPersonnel(), ANumeroPersonnel, AEmail, AMotDePasse);
}
