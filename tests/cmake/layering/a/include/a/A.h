/*
 * Empty base type of the chain, depending on no other header.
 */
#pragma once
struct A {};
