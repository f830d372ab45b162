#pragma once
// The declaration of the service that takes a digital workspace's answer to the export of the
// school's people: the single-sign-on identifier it gave each of them, stored as their CAS login.
// GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"

#include <cstdint>
#include <span>

TLX_SERVICE(IServiceGestionExportDonneesVersENT, "{B5F70CDC-338E-4572-A5ED-CEB714B3681E}",
    (void, GererReponseRequetesENT, (Const, std::span<const uint8_t>, AReponse)))
TLX_GETTER_SERVICE(GestionExportDonneesVersENT)
