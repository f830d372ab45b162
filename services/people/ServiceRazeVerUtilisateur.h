#pragma once
// The online-platform accounts of the school base's people: each operation makes a new account
// through the online accounts' service and names it on the person (a teacher, a pupil, a guardian
// or a staff member), in one transaction. A person who had an account is given the new one; the
// former account stays among the accounts.

#include "declarations/messaging/ServiceRazeVerUtilisateur.h"
#include "services/ServiceBrivel.h"

class TServiceRazeVerUtilisateur : public TServiceBrivel, public virtual IServiceRazeVerUtilisateur {
    TLX_CLASS(TServiceRazeVerUtilisateur, TServiceBrivel)
    TLX_INTERFACES(IServiceRazeVerUtilisateur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerRazeVerProfesseur(uint32_t ANumeroProfesseur, const String& AEmail,
                                const String& AMotDePasse) override;
    void CreerRazeVerEleve(uint32_t ANumeroEleve, const String& AEmail, const String& AMotDePasse) override;
    void CreerRazeVerResponsable(uint32_t ANumeroResponsable, const String& AEmail,
                                 const String& AMotDePasse) override;
    void CreerRazeVerPersonnel(uint32_t ANumeroPersonnel, const String& AEmail,
                               const String& AMotDePasse) override;

private:
    // The person checked (it exists and may change), then the account made and named on it.
    template <class T, class Table>
    void CreerCompte(Table* ATable, uint32_t ANumero, const String& AEmail, const String& AMotDePasse);
};
